#include "Tarn-Common/managers/tr4cManagerFirmware.h"

namespace Vek {

tr4cManagerFirmware::tr4cManagerFirmware(QObject* parent) : QObject(parent) {}

} // namespace Vek
