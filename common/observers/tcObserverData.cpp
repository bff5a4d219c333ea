/*
 * The base observer only logs each key it is told of; subclasses override notify to react.
 */
#include "common/observers/tcObserverData.h"

#include "common/utils/tcLog.h"

namespace Vek {

tcObserverData::tcObserverData(QObject* parent) : QObject(parent) {}

void tcObserverData::notify(const QString& key)
{
    TC_DEBUG("model") << "key:" << key;
}

} // namespace Vek
