#pragma once

#include <QObject>
#include <QString>

namespace Vek {

// Told by a data node of every real change: the value key, or the element
// name when children changed.
class tcObserverData : public QObject
{
    Q_OBJECT
public:
    explicit tcObserverData(QObject* parent = nullptr);

    virtual void notify(const QString& key);
};

} // namespace Vek
