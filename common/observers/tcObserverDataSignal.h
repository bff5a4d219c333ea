/*
 * Lets code react to chosen keys of a node by connecting a slot instead of subclassing the
 * observer.
 */
#pragma once

#include "common/observers/tcObserverData.h"

#include <QStringList>

namespace Vek {

// Emits signalNotify when one of its keys changes.
class tcObserverDataSignal : public tcObserverData
{
    Q_OBJECT
public:
    explicit tcObserverDataSignal(QObject* parent = nullptr);
    tcObserverDataSignal(const QStringList& keys, QObject* parent);

    QStringList keys() const { return m_keys; }
    void setKeys(const QStringList& keys);

    void notify(const QString& key) override;

signals:
    // Carries no key: with several keys listed, a slot cannot tell from the signal which one
    // changed.
    void signalNotify();

private:
    QStringList m_keys;
};

} // namespace Vek
