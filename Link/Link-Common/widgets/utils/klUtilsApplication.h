#pragma once

#include <QObject>
#include <QString>

namespace Vek {

// Process-wide helpers of the device manager's windows.
class klUtilsApplication
{
public:
    // The application-wide look: the Fusion style, an 11-pixel font, the
    // dark message boxes and a transparent Light role.
    static void initializeLook();

    // The first object of class T below the top-level widgets: each
    // top-level widget in turn is taken when it is a T of that name, else
    // its first descendant that is (an empty name matches any). Null when
    // there is none.
    template <class T>
    static T* findObject(const QString& objectName = QString())
    {
        return static_cast<T*>(findObject(T::staticMetaObject, objectName));
    }

private:
    static QObject* findObject(const QMetaObject& meta, const QString& objectName);
};

} // namespace Vek
