#include "Tarn-Common/managers/tr4cManagerSettings.h"

namespace Vek {

tr4cManagerSettings::tr4cManagerSettings(QObject* parent) : QObject(parent) {}

} // namespace Vek
