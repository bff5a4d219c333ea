#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"

namespace Vek {

tr4cManagerStyle_Tarn::tr4cManagerStyle_Tarn(QObject* parent) : tr4cManagerStyle(parent) {}

} // namespace Vek
