#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_CONFIGURATION_COMMUNICATION_KEYS(GET_SET, SET_ONLY) \
    GET_SET( Refresh, refresh, setRefresh, "int", int, 250)

namespace Vek {

// How often the device state is refreshed, in milliseconds.
class tr4cDataConfigurationCommunication : public tcData
{
    TC_DATA_ITEM(tr4cDataConfigurationCommunication)
public:
    tr4cDataConfigurationCommunication();

    TR4C_DATA_ACCESSORS(TR4C_DATA_CONFIGURATION_COMMUNICATION_KEYS)
};

} // namespace Vek
