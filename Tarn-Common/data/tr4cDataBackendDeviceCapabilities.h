#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_BACKEND_DEVICE_CAPABILITIES_KEYS(GET_SET, SET_ONLY)                             \
    GET_SET( DisplayPortPresent, displayPortPresent, setDisplayPortPresent, "bool", bool, false)

namespace Vek {

// Optional hardware of the device.
class tr4cDataBackendDeviceCapabilities : public tcData
{
    TC_DATA_ITEM(tr4cDataBackendDeviceCapabilities)
public:
    tr4cDataBackendDeviceCapabilities();

    TR4C_DATA_ACCESSORS(TR4C_DATA_BACKEND_DEVICE_CAPABILITIES_KEYS)
};

} // namespace Vek
