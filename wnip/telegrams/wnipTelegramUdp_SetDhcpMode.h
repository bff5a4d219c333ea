/*
 * Declares a unicast request that carries an on/off flag as its single parameter.
 */
#pragma once

#include "wnip/telegrams/wnipTelegramUdp.h"

namespace Vek {

// "SET_DHCPMODE"
class wnipTelegramUdp_SetDhcpMode : public wnipTelegramUdp
{
    Q_GADGET
public:
    wnipTelegramUdp_SetDhcpMode();
    ~wnipTelegramUdp_SetDhcpMode() override;

    void setEnabled(bool bEnabled);
};

} // namespace Vek
