/*
 * Builds a device item; the klTypes meta types are registered before the keys.
 */
#include "Link/Link-Common/data/klDataRuntimeDevice.h"

namespace Vek {

klDataRuntimeDevice::klDataRuntimeDevice() : tcData(QStringLiteral("Device"))
{
    klTypes::registerMetaTypes();
    TC_DATA_CONSTRUCT(KL_DATA_RUNTIME_DEVICE_KEYS)
}

} // namespace Vek
