#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolUdp.h"

namespace Vek {

tr4cManagerFirmwareProtocolUdp::tr4cManagerFirmwareProtocolUdp(QObject* parent) : QObject(parent) {}

} // namespace Vek
