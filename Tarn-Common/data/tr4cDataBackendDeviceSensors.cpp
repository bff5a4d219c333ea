/*
 * Names the node "DeviceSensors" and sets up five integer readings that default to 0.
 */
#include "Tarn-Common/data/tr4cDataBackendDeviceSensors.h"

namespace Vek {

tr4cDataBackendDeviceSensors::tr4cDataBackendDeviceSensors() : tcData(QStringLiteral("DeviceSensors"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_BACKEND_DEVICE_SENSORS_KEYS)
}

} // namespace Vek
