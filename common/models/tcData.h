#pragma once

#include "common/utils/tcMultiMapMod.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Vek {

class tcObserverData;

// A named node of the data tree: typed values, ordered children per element
// name and weakly held observers that hear of real changes only.
class tcData
{
public:
    using ChildAppendedHandler = void (*)(tcData* node, const QString& elementName);
    using ChildSetHandler = void (*)(tcData* node, const QString& elementName, int index);

    explicit tcData(const QString& name = QString());
    tcData(const tcData& other);
    tcData& operator=(const tcData& other);
    virtual ~tcData();

    // A deep copy of the same dynamic type; item classes override it
    // through TC_DATA_ITEM so children keep their class.
    virtual tcData* clone() const;

    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    QVariant value(const QString& key) const { return m_values.value(key); }
    QStringList keys() const { return m_values.keys(); }
    virtual QString typeName(const QString& key) const;

    QList<tcData*> children(const QString& elementName) const;
    tcData* child(const QString& elementName, int index) const;
    QStringList childNames() const { return m_children.keys(); }

    void declareValue(const QString& key, const QString& typeName);
    void setValue(const QString& key, const QVariant& value);

    void appendChild(const tcData& prototype);
    bool insertChildAt(int index, const tcData& prototype);
    void setChild(const tcData& prototype);
    void setChildAt(int index, const tcData& prototype);
    void removeChildren();
    void removeChildren(const QString& elementName);

    void setChildAppendedHandler(const QString& elementName, ChildAppendedHandler handler);
    void setChildSetHandler(const QString& elementName, ChildSetHandler handler);

    void addObserver(tcObserverData* observer);
    void notify(const QString& key);

private:
    void insertChild(int index, tcData* child);
    void callChildAppended(const QString& elementName);

    QMap<QString, QVariant> m_values;
    tcMultiMapMod<QString, tcData*> m_children;
    QMap<QString, QString> m_valueTypes;
    QList<QPointer<tcObserverData>> m_observers;
    QString m_name;
    QMap<QString, ChildAppendedHandler> m_childAppendedHandlers;
    QMap<QString, ChildSetHandler> m_childSetHandlers;
};

} // namespace Vek

// Declares the clone of a data item class; put it first in the class body.
#define TC_DATA_ITEM(Class) \
public: \
    Vek::tcData* clone() const override { return new Class(*this); } \
private:
