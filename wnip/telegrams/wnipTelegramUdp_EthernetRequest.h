/*
 * Declares the unicast counterpart of the broadcast ETH_REQ; it keeps the inherited serialize.
 */
#pragma once

#include "wnip/telegrams/wnipTelegramUdp.h"

namespace Vek {

// "ETH_REQ"
class wnipTelegramUdp_EthernetRequest : public wnipTelegramUdp
{
    Q_GADGET
public:
    wnipTelegramUdp_EthernetRequest();
    ~wnipTelegramUdp_EthernetRequest() override;
};

} // namespace Vek
