/*
 * Runs after the base constructor, so PresetParameter_Save and slot 1 replace the base's Get
 * values.
 */
#include "Tarn-40/telegrams/tr40Telegram_Preset_Save.h"

namespace Vek {

tr40Telegram_Preset_Save::tr40Telegram_Preset_Save()
{
    setUp(staticMetaObject, Command_Preset, {PresetParameter_Save, 1});
}

tr40Telegram_Preset_Save::~tr40Telegram_Preset_Save() = default;

} // namespace Vek
