#include "Tarn-Common/managers/tr4cManagerSession.h"

namespace Vek {

tr4cManagerSession::tr4cManagerSession(QObject* parent) : QObject(parent) {}

} // namespace Vek
