#pragma once

#include "wnip/telegrams/wnipResponseUdp.h"

namespace Vek {

// Reply to "GET_PRESET_NAME".
class wnipResponseUdp_GetPresetName : public wnipResponseUdp
{
    Q_GADGET
public:
    wnipResponseUdp_GetPresetName();
    ~wnipResponseUdp_GetPresetName() override;

    // The payload as UTF-8 up to its first zero byte.
    QString presetName() const;
};

} // namespace Vek
