/*
 * Keeps the values and children of a tree node and reports changes to them. The node owns its
 * children: whatever is passed in is cloned, so the caller keeps its prototype, and removed
 * children are deleted. Adding or replacing a child first puts the tree in its new state, then
 * calls the handler for that element name, then tells the observers. Unnamed prototypes are
 * refused, because children are filed under their name.
 */
#include "common/models/tcData.h"

#include "common/observers/tcObserverData.h"

#include <QPair>

namespace Vek {

tcData::tcData(const QString& name) : m_name(name) {}

// Assignment does all the work; the members start out empty, so it finds no old children to
// delete.
tcData::tcData(const tcData& other)
{
    *this = other;
}

// The observers are copied too, so a clone reports to the same ones as its source. The assignment
// itself tells nobody.
tcData& tcData::operator=(const tcData& other)
{
    if (this == &other)
        return *this;

    // Take everything from the source before touching our own children: the
    // source may lie in our subtree and die with them.
    QList<QPair<QString, tcData*>> copies;
    for (const QString& elementName : other.m_children.keys()) {
        // The virtual clone keeps each child's own class and copies its whole subtree.
        for (const tcData* child : other.m_children.value(elementName))
            copies.append({elementName, child->clone()});
    }
    const QString name = other.m_name;
    const QMap<QString, QVariant> values = other.m_values;
    const QMap<QString, QString> valueTypes = other.m_valueTypes;
    const QList<QPointer<tcObserverData>> observers = other.m_observers;
    const QMap<QString, ChildAppendedHandler> appendedHandlers = other.m_childAppendedHandlers;

    removeChildren();
    m_name = name;
    m_values = values;
    m_valueTypes = valueTypes;
    m_observers = observers;
    m_childAppendedHandlers = appendedHandlers;
    for (const auto& copy : copies)
        m_children[copy.first].append(copy.second);
    return *this;
}

tcData::~tcData()
{
    removeChildren();
}

tcData* tcData::clone() const
{
    return new tcData(*this);
}

QString tcData::typeName(const QString& key) const
{
    return m_valueTypes.value(key);
}

// The list is a copy, but the nodes in it still belong to this node and die when it removes them.
QList<tcData*> tcData::children(const QString& elementName) const
{
    return m_children.value(elementName);
}

// An unknown name gives an empty list and a bad index gives null, so both end in null.
tcData* tcData::child(const QString& elementName, int index) const
{
    return m_children.value(elementName).value(index, nullptr);
}

// Only the type is recorded; the key stays absent from keys() until setValue stores something.
void tcData::declareValue(const QString& key, const QString& typeName)
{
    m_valueTypes.insert(key, typeName);
}

void tcData::setValue(const QString& key, const QVariant& value)
{
    const QVariant old = m_values.value(key);
    // Stored even when equal, since equal variants can differ in type: a double 1.0 replaces an
    // int 1 without a notification.
    m_values.insert(key, value);
    if (old != value)
        notify(key);
}

void tcData::appendChild(const tcData& prototype)
{
    const QString elementName = prototype.name();
    if (elementName.isEmpty())
        return;
    m_children[elementName].append(prototype.clone());
    callChildAppended(elementName);
    notify(elementName);
}

bool tcData::insertChildAt(int index, const tcData& prototype)
{
    const QString elementName = prototype.name();
    if (elementName.isEmpty())
        return false;
    // The index is clamped by insertChild, so a negative one puts the child first and one past the
    // end puts it last.
    insertChild(index, prototype.clone());
    callChildAppended(elementName);
    notify(elementName);
    return true;
}

void tcData::setChild(const tcData& prototype)
{
    const QString elementName = prototype.name();
    if (elementName.isEmpty())
        return;
    // Copy first: the prototype may be one of the children replaced here.
    tcData* copy = prototype.clone();
    const QList<tcData*> old = m_children.value(elementName);
    // The old children leave the map before they are deleted, so it holds no dangling pointers
    // meanwhile. All children of the name go, however many there were, and the copy becomes index
    // 0.
    m_children.remove(elementName);
    qDeleteAll(old);
    m_children[elementName].append(copy);
    if (ChildSetHandler handler = m_childSetHandlers.value(elementName))
        handler(this, elementName, 0);
    notify(elementName);
}

void tcData::setChildAt(int index, const tcData& prototype)
{
    const QString elementName = prototype.name();
    if (elementName.isEmpty())
        return;
    tcData* copy = prototype.clone();
    // The copy above comes first because the prototype may be the child deleted here. Of three
    // children, taking index 1 leaves two, and inserting at 1 puts the copy back between them.
    delete m_children.take(elementName, index);
    insertChild(index, copy);
    if (ChildSetHandler handler = m_childSetHandlers.value(elementName))
        handler(this, elementName, index);
    notify(elementName);
}

// Silent, unlike the overload for one name: the destructor and the assignment use it, and neither
// should tell observers of each removed name.
void tcData::removeChildren()
{
    for (const QString& elementName : m_children.keys())
        qDeleteAll(m_children.value(elementName));
    m_children.clear();
}

void tcData::removeChildren(const QString& elementName)
{
    if (elementName.isEmpty())
        return;
    const QList<tcData*> old = m_children.value(elementName);
    m_children.remove(elementName);
    qDeleteAll(old);
    // Sent even when there was no child of that name.
    notify(elementName);
}

// One handler per element name; a later one replaces it, and a null one switches the call off.
void tcData::setChildAppendedHandler(const QString& elementName, ChildAppendedHandler handler)
{
    m_childAppendedHandlers.insert(elementName, handler);
}

void tcData::setChildSetHandler(const QString& elementName, ChildSetHandler handler)
{
    m_childSetHandlers.insert(elementName, handler);
}

void tcData::addObserver(tcObserverData* observer)
{
    if (!observer)
        return;
    // Adding an observer twice has no effect, so it is told once per change.
    for (const QPointer<tcObserverData>& known : m_observers) {
        if (known == observer)
            return;
    }
    m_observers.append(observer);
}

void tcData::notify(const QString& key)
{
    // Observers destroyed since the last call have become null pointers and are dropped here.
    m_observers.removeAll(QPointer<tcObserverData>());
    // Work on a copy: an observer may change this node, or destroy a later
    // observer, while it is being told. Nothing of this node is used after.
    const QList<QPointer<tcObserverData>> observers = m_observers;
    for (const QPointer<tcObserverData>& observer : observers) {
        if (observer)
            observer->notify(key);
    }
}

void tcData::insertChild(int index, tcData* child)
{
    // The list is created here if this is the first child of its name.
    QList<tcData*>& list = m_children[child->name()];
    if (index <= 0)
        list.prepend(child);
    else if (index >= list.size())
        list.append(child);
    else
        list.insert(index, child);
}

void tcData::callChildAppended(const QString& elementName)
{
    if (ChildAppendedHandler handler = m_childAppendedHandlers.value(elementName))
        handler(this, elementName);
}

} // namespace Vek
