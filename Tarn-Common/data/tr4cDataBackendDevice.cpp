/*
 * Names the node "Device" and sets up its identity and network keys.
 */
#include "Tarn-Common/data/tr4cDataBackendDevice.h"

namespace Vek {

tr4cDataBackendDevice::tr4cDataBackendDevice() : tcData(QStringLiteral("Device"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_BACKEND_DEVICE_KEYS)
}

} // namespace Vek
