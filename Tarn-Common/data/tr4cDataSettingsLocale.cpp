/*
 * Builds the Locale settings item from the key table in its header.
 */
#include "Tarn-Common/data/tr4cDataSettingsLocale.h"

namespace Vek {

tr4cDataSettingsLocale::tr4cDataSettingsLocale() : tcData(QStringLiteral("Locale"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_SETTINGS_LOCALE_KEYS)
}

} // namespace Vek
