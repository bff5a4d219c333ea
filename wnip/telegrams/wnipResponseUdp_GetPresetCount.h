#pragma once

#include "wnip/telegrams/wnipResponseUdp.h"

namespace Vek {

// Reply to "GET_PRESET_COUNT".
class wnipResponseUdp_GetPresetCount : public wnipResponseUdp
{
    Q_GADGET
public:
    wnipResponseUdp_GetPresetCount();
    ~wnipResponseUdp_GetPresetCount() override;

    // The second payload byte.
    int presetCount() const;
};

} // namespace Vek
