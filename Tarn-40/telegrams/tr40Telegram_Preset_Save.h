#pragma once

#include "Tarn-40/telegrams/tr40Telegram_Preset.h"

namespace Vek {

// Parameters: PresetParameter_Save, slot (1 by default).
class tr40Telegram_Preset_Save : public tr40Telegram_Preset
{
    Q_GADGET
public:
    tr40Telegram_Preset_Save();
    ~tr40Telegram_Preset_Save() override;
};

} // namespace Vek
