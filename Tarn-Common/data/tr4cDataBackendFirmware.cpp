/*
 * Names the node "Firmware" and sets up the keys of its list macro.
 */
#include "Tarn-Common/data/tr4cDataBackendFirmware.h"

namespace Vek {

tr4cDataBackendFirmware::tr4cDataBackendFirmware() : tcData(QStringLiteral("Firmware"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_BACKEND_FIRMWARE_KEYS)
}

} // namespace Vek
