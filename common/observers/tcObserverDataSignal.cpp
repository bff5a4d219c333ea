/*
 * Compares each reported key with a list and turns a match into a signal.
 */
#include "common/observers/tcObserverDataSignal.h"

namespace Vek {

tcObserverDataSignal::tcObserverDataSignal(QObject* parent) : tcObserverData(parent) {}

tcObserverDataSignal::tcObserverDataSignal(const QStringList& keys, QObject* parent)
    : tcObserverData(parent), m_keys(keys)
{
}

void tcObserverDataSignal::setKeys(const QStringList& keys)
{
    if (m_keys != keys)
        m_keys = keys;
}

void tcObserverDataSignal::notify(const QString& key)
{
    // The match is exact and case-sensitive; an empty list matches nothing, so a
    // default-constructed observer stays silent until setKeys.
    if (m_keys.contains(key))
        emit signalNotify();
}

} // namespace Vek
