#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_CONFIGURATION_PATHS_KEYS(GET_SET, SET_ONLY)                       \
    GET_SET( Sessions, sessions, setSessions, "QString", QString, TR4C_NO_DEFAULT)  \
    SET_ONLY(Pictures, none,     setPictures, "QString", QString, TR4C_NO_DEFAULT)  \
    GET_SET( Media,    media,    setMedia,    "QString", QString, TR4C_NO_DEFAULT)

namespace Vek {

// Folders for sessions, pictures and media; the configuration model fills them.
class tr4cDataConfigurationPaths : public tcData
{
    TC_DATA_ITEM(tr4cDataConfigurationPaths)
public:
    tr4cDataConfigurationPaths();

    TR4C_DATA_ACCESSORS(TR4C_DATA_CONFIGURATION_PATHS_KEYS)
};

} // namespace Vek
