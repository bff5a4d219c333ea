#pragma once

#include <QObject>

namespace Vek {

// Constructors register their pointer members, allocate them, then check:
// a member still null ends the program with a message naming the owner.
class tcPointerChecker : public QObject
{
    Q_OBJECT
public:
    explicit tcPointerChecker(QObject* owner);

    // Sets the pointer at the location to null and remembers the location.
    void add(void** location);
    template <class T>
    void add(T*& member) { add(reinterpret_cast<void**>(&member)); }
    void check() const;

    static void checkPointer(QObject* owner, const void* pointer);

private:
    [[noreturn]] static void fail(const QObject* owner);

    QList<void**> m_locations;
};

} // namespace Vek
