#pragma once

#include "wnip/telegrams/wnipTelegramUdp.h"

#include <QHostAddress>

namespace Vek {

// "SET_IPADR"
class wnipTelegramUdp_SetIpAddress : public wnipTelegramUdp
{
    Q_GADGET
public:
    wnipTelegramUdp_SetIpAddress();
    ~wnipTelegramUdp_SetIpAddress() override;

    // Most significant byte first; a non-IPv4 address sends zeros.
    void setHost(const QHostAddress& rHost);
    void setGateway(const QHostAddress& rGateway);

private:
    void setAddress(int iFirst, const QHostAddress& rAddress);
};

} // namespace Vek
