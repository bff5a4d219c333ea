/*
 * Builds the locale item, whose one key defaults to US English.
 */
#include "Link/Link-Common/data/klDataSettingsLocale.h"

namespace Vek {

klDataSettingsLocale::klDataSettingsLocale() : tcData(QStringLiteral("Locale"))
{
    TC_DATA_CONSTRUCT(KL_DATA_SETTINGS_LOCALE_KEYS)
}

} // namespace Vek
