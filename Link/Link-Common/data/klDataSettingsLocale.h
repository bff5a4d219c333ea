#pragma once

#include "common/models/tcDataKeys.h"

#include <QLocale>

// key, getter, setter, declared type name, value type, default
#define KL_DATA_SETTINGS_LOCALE_KEYS(GET_SET, SET_ONLY)                                                      \
    GET_SET( Locale, locale, setLocale, "QLocale", QLocale, QLocale(QLocale::English, QLocale::UnitedStates))

namespace Vek {

// Language of the device manager's user interface.
class klDataSettingsLocale : public tcData
{
    TC_DATA_ITEM(klDataSettingsLocale)
public:
    klDataSettingsLocale();

    TC_DATA_ACCESSORS(KL_DATA_SETTINGS_LOCALE_KEYS)
};

} // namespace Vek
