#pragma once

#include "wnip/telegrams/wnipTelegramUdp.h"

#include <QHostAddress>

namespace Vek {

// "SET_NETMASK"
class wnipTelegramUdp_SetNetworkMask : public wnipTelegramUdp
{
    Q_GADGET
public:
    wnipTelegramUdp_SetNetworkMask();
    ~wnipTelegramUdp_SetNetworkMask() override;

    // Most significant byte first; a non-IPv4 address sends zeros.
    void setMask(const QHostAddress& rMask);
};

} // namespace Vek
