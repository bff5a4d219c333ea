#include "Tarn-Common/managers/tr4cManagerStyle.h"

namespace Vek {

tr4cManagerStyle::tr4cManagerStyle(QObject* parent) : QObject(parent) {}

} // namespace Vek
