/*
 * Declares a unicast request without parameters, complete as soon as it is constructed.
 */
#pragma once

#include "wnip/telegrams/wnipTelegramUdp.h"

namespace Vek {

// "GET_PRESET_COUNT"
class wnipTelegramUdp_GetPresetCount : public wnipTelegramUdp
{
    Q_GADGET
public:
    wnipTelegramUdp_GetPresetCount();
    ~wnipTelegramUdp_GetPresetCount() override;
};

} // namespace Vek
