#pragma once

#include "Tarn-40/telegrams/tr40Telegram_Preset.h"

namespace Vek {

// Parameters: PresetParameter_Load, slot (1 by default).
class tr40Telegram_Preset_Load : public tr40Telegram_Preset
{
    Q_GADGET
public:
    tr40Telegram_Preset_Load();
    ~tr40Telegram_Preset_Load() override;
};

} // namespace Vek
