#include "Tarn-Common/managers/tr4cManagerConfiguration.h"

namespace Vek {

tr4cManagerConfiguration::tr4cManagerConfiguration(QObject* parent) : QObject(parent) {}

} // namespace Vek
