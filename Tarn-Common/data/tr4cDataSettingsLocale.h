#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

#include <QLocale>

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_SETTINGS_LOCALE_KEYS(GET_SET, SET_ONLY)                                                      \
    GET_SET( Locale, locale, setLocale, "QLocale", QLocale, QLocale(QLocale::English, QLocale::UnitedStates))

namespace Vek {

// Language of the user interface.
class tr4cDataSettingsLocale : public tcData
{
    TC_DATA_ITEM(tr4cDataSettingsLocale)
public:
    tr4cDataSettingsLocale();

    TR4C_DATA_ACCESSORS(TR4C_DATA_SETTINGS_LOCALE_KEYS)
};

} // namespace Vek
