#pragma once

#include <QObject>
#include <QString>

class QAction;

namespace Vek {

// Process-wide helpers of the device manager's windows.
class klUtilsApplication
{
public:
    // The application-wide look: the Fusion style, an 11-pixel font, the
    // dark message boxes and a transparent Light role.
    static void initializeLook();

    // The meta types that queued signals and the data items need.
    static void registerMetaTypes();
    // The forty converters of the settings and data files, in their order.
    static void registerConverters();

    // Connects the menu actions, the runtime model and the managers to the
    // windows; every connection that cannot be made is warned of and
    // skipped.
    static void connectApplication();

    // One connection by signature (SIGNAL()/SLOT() strings). A missing end
    // gives the warning "no sender for receiver:" or "no receiver for
    // sender:" and false; otherwise whether Qt made the connection.
    static bool connectObjects(QObject* pSender, const char* pSignal, QObject* pReceiver, const char* pSlot);
    // The sender is the first QAction of that object name.
    static bool connectObjects(const QString& rActionName, const char* pSignal, QObject* pReceiver,
                               const char* pSlot);
    // The receiver is the first object of the class (qualified name).
    static bool connectObjects(const QString& rActionName, const char* pSignal, const char* pReceiverClass,
                               const char* pSlot);
    static bool connectObjects(QObject* pSender, const char* pSignal, const char* pReceiverClass,
                               const char* pSlot);

    // The first object of class T below the top-level widgets: each
    // top-level widget in turn is taken when it is a T of that name, else
    // its first descendant that is (an empty name matches any). Null when
    // there is none.
    template <class T>
    static T* findObject(const QString& objectName = QString())
    {
        return static_cast<T*>(findObject(T::staticMetaObject, objectName));
    }

    // The same lookup by qualified class name ("Vek::klScreen1"), for
    // code that must not depend on the class's declaration.
    static QObject* findObject(const char* pClassName, const QString& objectName = QString());

private:
    static QObject* findObject(const QMetaObject& meta, const QString& objectName);
};

} // namespace Vek
