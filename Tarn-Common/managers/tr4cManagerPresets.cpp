#include "Tarn-Common/managers/tr4cManagerPresets.h"

namespace Vek {

tr4cManagerPresets::tr4cManagerPresets(QObject* parent) : QObject(parent) {}

} // namespace Vek
