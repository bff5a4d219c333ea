#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_BACKEND_DEVICE_SENSORS_KEYS(GET_SET, SET_ONLY)                   \
    GET_SET( TemperatureFpga, temperatureFpga, setTemperatureFpga, "int", int, 0)  \
    GET_SET( TemperaturePcb,  temperaturePcb,  setTemperaturePcb,  "int", int, 0)  \
    GET_SET( TemperatureLm63, temperatureLm63, setTemperatureLm63, "int", int, 0)  \
    GET_SET( SpeedFan1,       speedFan1,       setSpeedFan1,       "int", int, 0)  \
    GET_SET( SpeedFan2,       speedFan2,       setSpeedFan2,       "int", int, 0)

namespace Vek {

// Temperatures and fan speeds as the device reports them.
class tr4cDataBackendDeviceSensors : public tcData
{
    TC_DATA_ITEM(tr4cDataBackendDeviceSensors)
public:
    tr4cDataBackendDeviceSensors();

    TR4C_DATA_ACCESSORS(TR4C_DATA_BACKEND_DEVICE_SENSORS_KEYS)
};

} // namespace Vek
