#pragma once

#include "wnip/telegrams/wnipTelegramBroadcasting.h"

namespace Vek {

// "ETH_REQ"
class wnipTelegramBroadcasting_EthernetRequest : public wnipTelegramBroadcasting
{
    Q_GADGET
public:
    wnipTelegramBroadcasting_EthernetRequest();
    ~wnipTelegramBroadcasting_EthernetRequest() override;

    // Never carries a MAC address, even when one is set.
    QByteArray serialize() const override;
};

} // namespace Vek
