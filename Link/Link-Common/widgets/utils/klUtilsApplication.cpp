/*
 * Does the start-up work of the application: the look, the registration of types and converters,
 * and the signal connections between model, managers and widgets. The connections are a table
 * whose ends are given by kind, action name or class name, so the headers of the connected panels
 * are not needed. For each row connectApplication resolves both ends to objects, searching the
 * widget trees where needed, and connects them. The widgets and actions must therefore exist
 * before it runs; an end that is not found is logged and its row skipped.
 */
#include "Link/Link-Common/widgets/utils/klUtilsApplication.h"

#include "Link/Link-Common/managers/klLockerRuntime.h"
#include "Link/Link-Common/managers/klManagerNetwork.h"
#include "Link/Link-Common/managers/klManagerProcessControl.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/models/klModelRuntime.h"
#include "Link/Link-Common/utils/klConverter_klTypes_DeviceStatus.h"
#include "Link/Link-Common/utils/klConverter_klTypes_NetworkType.h"
#include "Link/Link-Common/utils/klTypes.h"
#include "Link/Link-Common/widgets/managers/klManagerMenu.h"
#include "Link/Link-Common/widgets/utils/klUtilsMessageBoxDecoratorStartUp.h"
#include "common/converters/tcConverter_QHostAddress.h"
#include "common/converters/tcConverter_tcMacAddress.h"
#include "common/managers/tcTrackerConverter.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcStatus.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/utils/tcProxyStyle.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QHostAddress>
#include <QPalette>
#include <QStyleFactory>
#include <QVector3D>
#include <QWidget>

namespace Vek {

// The style goes first because setting it may reset the application palette, which would undo the
// palette change at the end.
void klUtilsApplication::initializeLook()
{
    // Fusion's drawing with the application's own standard icons.
    QApplication::setStyle(new tcProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))));

    QFont font = QApplication::font();
    font.setPixelSize(11);
    QApplication::setFont(font);

    // Installed for the life of the process: every box is decorated.
    static klUtilsMessageBoxDecoratorStartUp s_decorator;
    tcUtilsMessageBoxDecorator::setInstance(&s_decorator);

    QPalette palette = QApplication::palette();
    // Only the Light role is replaced, in each of the three colour groups; the other roles keep
    // their colours.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive})
        palette.setBrush(group, QPalette::Light, QBrush(Qt::transparent, Qt::SolidPattern));
    QApplication::setPalette(palette);
}

// Tests each top-level widget and then its descendants, and returns the first match or null. An
// object outside every widget tree is not found. With matches in several windows, the order of the
// top-level list decides.
QObject* klUtilsApplication::findObject(const QMetaObject& meta, const QString& objectName)
{
    // What QObject::findChild does; it takes only a null name for "any",
    // an empty one would match unnamed objects only.
    const QString name = objectName.isEmpty() ? QString() : objectName;
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget* widget : topLevels) {
        if (meta.cast(widget) && (name.isNull() || widget->objectName() == name))
            return widget;
        if (QObject* found = qt_qFindChild_helper(widget, name, meta, Qt::FindChildrenRecursively))
            return found;
    }
    return nullptr;
}


void klUtilsApplication::registerMetaTypes()
{
    klTypes::registerMetaTypes();
    tcUtilsApplication::registerCommonMetaTypes();
    // The text has to be the fully qualified name as signal signatures spell it, since Qt looks an
    // argument type up by that name when it queues a string-based connection.
    qRegisterMetaType<klTypes::NetworkType>("Vek::klTypes::NetworkType");
}

// Every call creates a new set of converters and hands it to the tracker; no pointer to them is
// kept here.
void klUtilsApplication::registerConverters()
{
    tcUtilsApplication::registerCommonConverters();
    tcTrackerConverter* tracker = tcTrackerConverter::instance();
    tracker->registerConverter(new tcConverter_QHostAddress());
    tracker->registerConverter(new tcConverter_tcMacAddress());
    tracker->registerConverter(new klConverter_klTypes_DeviceStatus());
    tracker->registerConverter(new klConverter_klTypes_NetworkType());
}

namespace {

// Where one end of a wiring row comes from.
enum class End { Action, ManagerMenu, ModelRuntime, ManagerProcessControl, ManagerNetwork, FirstOfClass };

// One connection, described by names so that it can be constant data. Only the fields its ends
// need are filled: action for End::Action, receiverClass for End::FirstOfClass; otherwise they are
// null.
struct WiringRow
{
    End sender;
    const char* action;
    // Made with SIGNAL(), whose text starts with a digit that QObject::connect needs; a plain
    // signature would not connect. The same holds for slot and SLOT().
    const char* signal;
    End receiver;
    const char* receiverClass;
    const char* slot;
};

// In this order: within one signal, Qt calls the slots in the order they
// were connected.
const WiringRow s_wiring[] = {
    {End::Action, "MainMenuActionExit",    SIGNAL(triggered(bool)), End::ManagerMenu,  nullptr,          SLOT(slotExit())},
    {End::Action, "MainMenuActionAbout",   SIGNAL(triggered(bool)), End::FirstOfClass, "Vek::klScreen1", SLOT(slotShowAboutDialog())},
    {End::Action, "MainMenuActionEnglish", SIGNAL(triggered(bool)), End::ManagerMenu,  nullptr,          SLOT(slotLanguageEnglish_UnitedStates())},
    {End::Action, "MainMenuActionChina",   SIGNAL(triggered(bool)), End::ManagerMenu,  nullptr,          SLOT(slotLanguageChinese_China())},
    {End::Action, "MainMenuActionTaiwan",  SIGNAL(triggered(bool)), End::ManagerMenu,  nullptr,          SLOT(slotLanguageChinese_Taiwan())},
    {End::Action, "MainMenuActionPolish",  SIGNAL(triggered(bool)), End::ManagerMenu,  nullptr,          SLOT(slotLanguagePolish_Poland())},
    {End::Action, "MainMenuActionJapan",   SIGNAL(triggered(bool)), End::ManagerMenu,  nullptr,          SLOT(slotLanguageJapanese_Japan())},
    {End::ModelRuntime, nullptr, SIGNAL(signalNotifyNetwork()),   End::FirstOfClass, "Vek::klPanelNetworkSet",          SLOT(slotUpdateRuntimeNetwork())},
    {End::ModelRuntime, nullptr, SIGNAL(signalNotifySelection()), End::FirstOfClass, "Vek::klPanelDeviceSet",           SLOT(slotUpdateRuntimeSelection())},
    {End::ModelRuntime, nullptr, SIGNAL(signalNotifySelection()), End::FirstOfClass, "Vek::klControlDeviceInfo",        SLOT(slotUpdateRuntimeSelection())},
    {End::ModelRuntime, nullptr, SIGNAL(signalNotifySelection()), End::FirstOfClass, "Vek::klControlDevicePresets",     SLOT(slotUpdateRuntimeSelection())},
    {End::ModelRuntime, nullptr, SIGNAL(signalNotifySelection()), End::FirstOfClass, "Vek::klControlDeviceDescription", SLOT(slotUpdateRuntimeSelection())},
    {End::ModelRuntime, nullptr, SIGNAL(signalNotifySelection()), End::FirstOfClass, "Vek::klPanelDevice",              SLOT(slotUpdateRuntimeSelection())},
    {End::ModelRuntime, nullptr, SIGNAL(signalNotifySelection()), End::FirstOfClass, "Vek::klControlStatusBarContent",  SLOT(slotUpdateRuntimeSelection())},
    {End::ModelRuntime, nullptr, SIGNAL(signalNotifyDevice()),    End::FirstOfClass, "Vek::klPanelDeviceSet",           SLOT(slotUpdateRuntimeDevice())},
    {End::ModelRuntime, nullptr, SIGNAL(signalNotifyDevice()),    End::FirstOfClass, "Vek::klControlDeviceInfo",        SLOT(slotUpdateRuntimeDevice())},
    {End::ModelRuntime, nullptr, SIGNAL(signalNotifyDevice()),    End::FirstOfClass, "Vek::klControlDevicePresets",     SLOT(slotUpdateRuntimeDevice())},
    {End::ModelRuntime, nullptr, SIGNAL(signalNotifyDevice()),    End::FirstOfClass, "Vek::klControlDeviceDescription", SLOT(slotUpdateRuntimeDevice())},
    {End::ModelRuntime, nullptr, SIGNAL(signalNotifyDevice()),    End::FirstOfClass, "Vek::klPanelDevice",              SLOT(slotUpdateRuntimeDevice())},
    {End::ModelRuntime, nullptr, SIGNAL(signalNotifyDevice()),    End::FirstOfClass, "Vek::klControlStatusBarContent",  SLOT(slotUpdateRuntimeDevice())},
    {End::ModelRuntime, nullptr, SIGNAL(signalNotifyNetwork()),   End::FirstOfClass, "Vek::klControlStatusBarContent",  SLOT(slotUpdateRuntimeNetwork())},
    {End::ManagerProcessControl, nullptr, SIGNAL(signalProcessFinished()), End::FirstOfClass, "Vek::klControlDeviceList",        SLOT(slotUpdateStatus())},
    {End::ManagerProcessControl, nullptr, SIGNAL(signalProcessFinished()), End::FirstOfClass, "Vek::klControlDeviceDescription", SLOT(slotUpdateStatus())},
    {End::ManagerProcessControl, nullptr, SIGNAL(signalActiveChanged()),   End::FirstOfClass, "Vek::klControlDeviceList",        SLOT(slotUpdateStatus())},
    {End::ManagerProcessControl, nullptr, SIGNAL(signalActiveChanged()),   End::FirstOfClass, "Vek::klControlDeviceDescription", SLOT(slotUpdateStatus())},
    {End::ManagerNetwork, nullptr, SIGNAL(signalUdpEthernetRequestFinished(QHostAddress)),
     End::FirstOfClass, "Vek::klControlDeviceDescription", SLOT(slotUdpEthernetRequestFinished(QHostAddress))},
    {End::ManagerProcessControl, nullptr, SIGNAL(signalProcessFailed(QString, QString)),
     End::FirstOfClass, "Vek::klControlDeviceDescription", SLOT(slotProcessFailed(QString, QString))},
};
// Adding or removing a row means changing this number too, so a row lost by accident stops the
// build.
static_assert(sizeof(s_wiring) / sizeof(s_wiring[0]) == 27, "the wiring has 27 rows");

// inherits() compares whole class names, namespace included, and accepts derived classes too.
// "Vek::klPanelDevice" therefore does not match a klPanelDeviceSet, which derives from QFrame. An
// empty objectName accepts any name.
bool isMatch(const QObject* object, const char* className, const QString& objectName)
{
    return object->inherits(className) && (objectName.isEmpty() || object->objectName() == objectName);
}

// The order of QObject::findChild: the children first, then each child's
// descendants, so both lookups find the same object.
QObject* findChild(const QObject* parent, const char* className, const QString& objectName)
{
    const QObjectList& children = parent->children();
    // If child A contains a match and its later sibling B is one itself, B is returned, because
    // all siblings are tested before any descent.
    for (QObject* child : children) {
        if (isMatch(child, className, objectName))
            return child;
    }
    for (QObject* child : children) {
        if (QObject* found = findChild(child, className, objectName))
            return found;
    }
    return nullptr;
}

// Turns one end of a row into an object, using only the argument that belongs to its kind. A
// search without result gives null, which connectObjects handles. The model is passed in, so the
// caller reads it once, under its lock.
QObject* wiringEnd(End end, const char* action, const char* className, QObject* model)
{
    klTrackerManagers* managers = klTrackerManagers::instance();
    switch (end) {
    case End::Action:
        return klUtilsApplication::findObject<QAction>(QLatin1String(action));
    case End::ManagerMenu:
        return managers->managerMenu();
    case End::ModelRuntime:
        return model;
    case End::ManagerProcessControl:
        return managers->managerProcessControl();
    case End::ManagerNetwork:
        return managers->managerNetwork();
    case End::FirstOfClass:
        return klUtilsApplication::findObject(className);
    }
    return nullptr;
}

} // namespace

// Walks the table from top to bottom, which fixes the order of the slots. The connections are not
// made unique, so a second call would make the slots run twice per signal. A row that fails does
// not stop those after it.
void klUtilsApplication::connectApplication()
{
    // The model rows are made while the runtime model is held.
    klLockerRuntime locker;
    QObject* model = klLockerRuntime::model();
    for (const WiringRow& row : s_wiring) {
        // receiverClass is passed for the sender too, but has no effect there, as no row has a
        // FirstOfClass sender.
        QObject* sender = wiringEnd(row.sender, row.action, row.receiverClass, model);
        QObject* receiver = wiringEnd(row.receiver, row.action, row.receiverClass, model);
        connectObjects(sender, row.signal, receiver, row.slot);
    }
}

// The other overloads look up their ends and finish here, so missing objects are reported in one
// place. Both ends are tested before giving up, so two missing ends give two warnings. False also
// comes back when Qt finds no such signal or slot, or their arguments do not fit.
bool klUtilsApplication::connectObjects(QObject* pSender, const char* pSignal, QObject* pReceiver, const char* pSlot)
{
    // SIGNAL() and SLOT() put a digit before the signature.
    if (!pSender)
        TC_WARNING_PLAIN() << "no sender for receiver:" << pReceiver << pSignal + 1;
    if (!pReceiver)
        TC_WARNING_PLAIN() << "no receiver for sender:" << pSender << pSlot + 1;
    if (!pSender || !pReceiver)
        return false;
    // With AutoConnection the slot runs at once when the receiver lives in the emitting thread;
    // otherwise the call is queued to the receiver's thread, which requires registered argument
    // types.
    return bool(QObject::connect(pSender, pSignal, pReceiver, pSlot, Qt::AutoConnection));
}

// If no action has this name, the null sender goes on to the shared overload, which logs it and
// returns false.
bool klUtilsApplication::connectObjects(const QString& rActionName, const char* pSignal, QObject* pReceiver,
                                        const char* pSlot)
{
    return connectObjects(findObject<QAction>(rActionName), pSignal, pReceiver, pSlot);
}

// Of several objects of the receiver class, only the first one found is connected.
bool klUtilsApplication::connectObjects(const QString& rActionName, const char* pSignal,
                                        const char* pReceiverClass, const char* pSlot)
{
    return connectObjects(findObject<QAction>(rActionName), pSignal, findObject(pReceiverClass), pSlot);
}

// For a sender already at hand; the receiver's class is given as text, so the caller does not need
// its header.
bool klUtilsApplication::connectObjects(QObject* pSender, const char* pSignal, const char* pReceiverClass,
                                        const char* pSlot)
{
    return connectObjects(pSender, pSignal, findObject(pReceiverClass), pSlot);
}

// The counterpart of the lookup by meta object, for callers that have only the class name. One
// window is searched completely, itself first, before the next one is looked at.
QObject* klUtilsApplication::findObject(const char* pClassName, const QString& objectName)
{
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget* widget : topLevels) {
        if (isMatch(widget, pClassName, objectName))
            return widget;
        if (QObject* found = findChild(widget, pClassName, objectName))
            return found;
    }
    return nullptr;
}

} // namespace Vek
