/*
 * Declares a unicast request whose single parameter, the preset index, is changed through
 * setIndex.
 */
#pragma once

#include "wnip/telegrams/wnipTelegramUdp.h"

namespace Vek {

// "GET_PRESET_NAME"
class wnipTelegramUdp_GetPresetName : public wnipTelegramUdp
{
    Q_GADGET
public:
    wnipTelegramUdp_GetPresetName();
    ~wnipTelegramUdp_GetPresetName() override;

    void setIndex(int iIndex);
};

} // namespace Vek
