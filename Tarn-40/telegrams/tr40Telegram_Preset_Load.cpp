/*
 * Runs after the base constructor, so PresetParameter_Load and slot 1 replace the base's Get
 * values.
 */
#include "Tarn-40/telegrams/tr40Telegram_Preset_Load.h"

namespace Vek {

tr40Telegram_Preset_Load::tr40Telegram_Preset_Load()
{
    setUp(staticMetaObject, Command_Preset, {PresetParameter_Load, 1});
}

tr40Telegram_Preset_Load::~tr40Telegram_Preset_Load() = default;

} // namespace Vek
