#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolTcp.h"

namespace Vek {

tr4cManagerFirmwareProtocolTcp::tr4cManagerFirmwareProtocolTcp(QObject* parent) : QObject(parent) {}

} // namespace Vek
