/*
 * Names the node "DeviceCapabilities" and sets up its single key, DisplayPortPresent, false by
 * default.
 */
#include "Tarn-Common/data/tr4cDataBackendDeviceCapabilities.h"

namespace Vek {

tr4cDataBackendDeviceCapabilities::tr4cDataBackendDeviceCapabilities() : tcData(QStringLiteral("DeviceCapabilities"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_BACKEND_DEVICE_CAPABILITIES_KEYS)
}

} // namespace Vek
