/*
 * Builds a preset request with PresetParameter_Get and slot 1, values that the load and save
 * subclasses replace.
 */
#include "Tarn-40/telegrams/tr40Telegram_Preset.h"

namespace Vek {

tr40Telegram_Preset::tr40Telegram_Preset()
{
    setCommand(Command_Preset);
    setParameters({PresetParameter_Get, 1});
}

tr40Telegram_Preset::~tr40Telegram_Preset() = default;

int tr40Telegram_Preset::slot() const
{
    // Only the low byte counts: 260 (0x104) reads as slot 4.
    return parameter1() & 0xFF;
}

} // namespace Vek
