#include "Tarn-Common/managers/tr4cManagerMenu.h"

namespace Vek {

tr4cManagerMenu::tr4cManagerMenu(QObject* parent) : QObject(parent) {}

} // namespace Vek
