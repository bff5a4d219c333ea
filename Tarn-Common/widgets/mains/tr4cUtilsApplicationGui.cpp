/*
 * Connects the models' change signals, the menu actions and the read-back's progress to the slots
 * that react to them. Tables hold the connections as texts, and most receivers are searched for by
 * class and object name among the live windows, so the windows must exist before wireGui() is
 * called. It wires the menu, the runtime model, the backend model, the communicator, the status
 * bar, the view pacing and the firmware manager, in that order. The table rows pass through
 * tr4cViewPacing, which gets each row's choice of an immediate or a later refresh.
 */
#include "Tarn-Common/widgets/mains/tr4cUtilsApplicationGui.h"

#include "Tarn-Common/mains/tr4cUtilsWiring.h"
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerMenu.h"
#include "Tarn-Common/managers/tr4cManagerProtocolTcp.h"
#include "Tarn-Common/managers/tr4cManagerSession.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/widgets/controls/tr4cControlStatusBarContent.h"
#include "Tarn-Common/widgets/controls/tr4cControlTrackView.h"
#include "Tarn-Common/widgets/pages/tr4cPanelArea.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QMetaMethod>
#include <QWidget>

namespace Vek {

namespace {

// How a row finds its receiver: the first widget of the class, every
// widget of the class, or a manager it names directly.
enum class Mode { First, FirstOrApplication, Each, Direct };

using Direct = QObject* (*)();

// These are functions so that the static table can name a manager without fetching it; the manager
// is asked for when its row is wired.
QObject* session() { return tr4cTrackerManagers::instance()->managerSession(); }
QObject* communicator() { return tr4cTrackerManagers::instance()->managerCommunicator(); }
QObject* menu() { return tr4cTrackerManagers::instance()->managerMenu(); }

// Within the signal, or once the answer is handled and the next request is
// on its way, once for a burst of answers, and before any input the user gives.
constexpr tr4cViewPacing::Refresh AtOnce = tr4cViewPacing::Refresh::AtOnce;
constexpr tr4cViewPacing::Refresh Later = tr4cViewPacing::Refresh::Later;

// Signal and slot are SIGNAL()/SLOT() texts and the receiver is found by
// its class name and object name when the windows exist, so one plain table
// holds the rows of every receiver, and tests read it back (modelRows()).
struct Row
{
    // Identifies the row in warnings and in modelRows(); it is not an index. The menu has 1 to 11,
    // the runtime table 12 to 27, and the backend table 43 to 68 and 77 to 83.
    int number;
    tr4cViewPacing::Refresh refresh;
    const char* signal;
    Mode mode;
    // The full name with its namespace, as the meta object reports it. It is null in rows of
    // Mode::Direct.
    const char* receiverClass;
    // Narrows the search to one object name; an empty text accepts any.
    const char* receiverName;
    // Set for Mode::Direct, where it replaces the search; null in the other modes.
    Direct direct;
    const char* slot;
};

// The macros fill in the mode, the empty name and the null function, so that a table row spells
// out just what sets it apart. The TR4C_NAMED form is for a class with several widgets that each
// need their own row.
#define TR4C_FIRST(n, refresh, signal, cls, slot)        {n, refresh, signal, Mode::First, cls, "", nullptr, slot}
#define TR4C_NAMED(n, refresh, signal, cls, name, slot)  {n, refresh, signal, Mode::First, cls, name, nullptr, slot}
#define TR4C_FIRST_APP(n, refresh, signal, cls, slot)    {n, refresh, signal, Mode::FirstOrApplication, cls, "", nullptr, slot}
#define TR4C_EACH(n, refresh, signal, cls, slot)         {n, refresh, signal, Mode::Each, cls, "", nullptr, slot}

// The menu actions: action object name, receiver, slot.
struct ActionRow
{
    int number;
    // The object name of a QAction, which is searched for below the windows just as a widget is.
    const char* action;
    Mode mode;
    const char* receiverClass;
    Direct direct;
    const char* slot;
};

// The index runs from 0 to ActionRowCount - 1 and is one less than the row's number: actionRow(2)
// is row 3, the exit command.
const ActionRow& actionRow(int i)
{
    static const ActionRow rows[] = {
        {1,  "MainMenuActionFileLoad",      Mode::Direct, nullptr,            session,      SLOT(slotProjectLoad())},
        {2,  "MainMenuActionFileSave",      Mode::Direct, nullptr,            session,      SLOT(slotProjectSaveAs())},
        // Exit asks about an unsaved session and closes the windows, which stores the settings.
        {3,  "MainMenuActionExit",          Mode::Direct, nullptr,            menu,         SLOT(slotExit())},
        {4,  "MainMenuActionAbout",         Mode::First,  "Vek::tr4cScreen1", nullptr,      SLOT(slotShowAboutDialog())},
        {5,  "MainMenuActionRefresh",       Mode::Direct, nullptr,            communicator, SLOT(slotSyncFromDevice())},
        {6,  "MainMenuActionEnglish",       Mode::Direct, nullptr,            menu,         SLOT(slotLanguageEnglish_UnitedStates())},
        {7,  "MainMenuActionChina",         Mode::Direct, nullptr,            menu,         SLOT(slotLanguageChinese_China())},
        {8,  "MainMenuActionTaiwan",        Mode::Direct, nullptr,            menu,         SLOT(slotLanguageChinese_Taiwan())},
        {9,  "MainMenuActionPolish",        Mode::Direct, nullptr,            menu,         SLOT(slotLanguagePolish_Poland())},
        {10, "MainMenuActionJapan",         Mode::Direct, nullptr,            menu,         SLOT(slotLanguageJapanese_Japan())},
        {11, "MainMenuActionConfiguration", Mode::Direct, nullptr,            menu,         SLOT(slotConfiguration())},
    };
    // A row added or removed changes the count in two places, here and in ActionRowCount, which
    // bounds the loop in connectActions(). The compiler checks the one here against the table.
    static_assert(sizeof(rows) / sizeof(rows[0]) == 11, "eleven menu rows");
    return rows[i];
}
constexpr int ActionRowCount = 11;

// The refresh column: most widgets refresh Later. AtOnce where a widget
// must follow within the signal: a track commit refreshes both pages
// before the communicator reacts to it, the device's track choice turns
// the tabs before anything else answers it, and the connection state
// decides what may be edited.

// The runtime model, the user's editable state. Rows 28 and 29 pick their
// signals by the widget's track and are made after the table by hand.
const QList<Row>& runtimeRows()
{
    // The rows are wired in table order, so for signalNotifyTrack() the track pages of row 22 are
    // connected ahead of the area panels of row 23. Rows 16 and 17 need the object name: both look
    // for the same class, and by class alone each would find the same first panel.
    static const QList<Row> rows = {
        TR4C_FIRST(12,  Later,  SIGNAL(signalNotifyMultiviewer0()),  "Vek::tr4cPageConnection",        SLOT(slotUpdateMultiviewer())),
        TR4C_FIRST(13,  Later,  SIGNAL(signalNotifyMultiviewer1()),  "Vek::tr4cPageConnection",        SLOT(slotUpdateMultiviewer())),
        TR4C_FIRST(14,  Later,  SIGNAL(signalNotifyMultiviewer0()),  "Vek::tr4cControlMultiviewer",    SLOT(slotUpdateMultiviewer())),
        TR4C_FIRST(15,  Later,  SIGNAL(signalNotifyMultiviewer1()),  "Vek::tr4cControlMultiviewer",    SLOT(slotUpdateMultiviewer())),
        TR4C_NAMED(16,  Later,  SIGNAL(signalNotifyMultiviewer0()),  "Vek::tr4cPanelMultiviewer", "multiviewer0", SLOT(slotUpdateRuntimeMultiviewer())),
        TR4C_NAMED(17,  Later,  SIGNAL(signalNotifyMultiviewer1()),  "Vek::tr4cPanelMultiviewer", "multiviewer1", SLOT(slotUpdateRuntimeMultiviewer())),
        TR4C_FIRST(18,  Later,  SIGNAL(signalNotifySignalGenlock()), "Vek::tr4cPageConnection",        SLOT(slotUpdateGenlock())),
        TR4C_FIRST(19,  Later,  SIGNAL(signalNotifySignalInput1()),  "Vek::tr4cPageConnection",        SLOT(slotUpdateInput())),
        TR4C_FIRST(20,  Later,  SIGNAL(signalNotifySignalInput2()),  "Vek::tr4cPageConnection",        SLOT(slotUpdateInput())),
        TR4C_FIRST(21,  Later,  SIGNAL(signalNotifySignalOutputs()), "Vek::tr4cPageConnection",        SLOT(slotUpdateOutputs())),
        TR4C_EACH(22,   AtOnce, SIGNAL(signalNotifyTrack()),         "Vek::tr4cPageTrack",             SLOT(slotUpdateTrack())),
        TR4C_EACH(23,   AtOnce, SIGNAL(signalNotifyTrack()),         "Vek::tr4cPanelAreaComplex",      SLOT(slotUpdateTrack())),
        TR4C_FIRST(24,  Later,  SIGNAL(signalNotifyGpoOutputs0()),   "Vek::tr4cPanelConfigurationTriggers", SLOT(slotUpdateRuntimeGpoOutputs())),
        TR4C_FIRST(25,  Later,  SIGNAL(signalNotifyGpoOutputs1()),   "Vek::tr4cPanelConfigurationTriggers", SLOT(slotUpdateRuntimeGpoOutputs())),
        TR4C_FIRST(26,  Later,  SIGNAL(signalNotifyTriggers0()),     "Vek::tr4cPanelConfigurationTriggers", SLOT(slotUpdateRuntimeTriggers())),
        TR4C_FIRST(27,  Later,  SIGNAL(signalNotifyTriggers1()),     "Vek::tr4cPanelConfigurationTriggers", SLOT(slotUpdateRuntimeTriggers())),
        // 28 and 29 after the table.
    };
    return rows;
}

// The backend model, the device's state.
const QList<Row>& backendRows()
{
    // One signal can serve several rows: signalNotifyInput() goes to every widget of the classes
    // in rows 44 and 45, and to the first one of the classes in rows 52 and 53. The TR4C_FIRST_APP
    // rows also search below the application object when no window holds the receiver.
    static const QList<Row> rows = {
        TR4C_FIRST(43,     AtOnce, SIGNAL(signalNotifyCommunicator()),       "Vek::tr4cControlStatusBarContent",      SLOT(slotUpdateBackendCommunicator())),
        TR4C_EACH(44,      Later,  SIGNAL(signalNotifyInput()),              "Vek::tr4cPanelArea",                    SLOT(slotUpdateBackendInput())),
        TR4C_EACH(45,      Later,  SIGNAL(signalNotifyInput()),              "Vek::tr4cControlTrackViewAnimation",    SLOT(slotUpdateBackendInput())),
        TR4C_FIRST_APP(46, Later,  SIGNAL(signalNotifySdi3gOutput()),        "Vek::tr4cDialogOutputSdi3g",            SLOT(slotUpdateBackendSdi3gOutput())),
        TR4C_FIRST_APP(47, Later,  SIGNAL(signalNotifySdi3gOutput()),        "Vek::tr4cPanelConfigurationOutputSdi3g", SLOT(slotUpdateBackendSdi3gOutput())),
        TR4C_FIRST(48,     Later,  SIGNAL(signalNotifyDeviceCapabilities()), "Vek::tr4cPageConnection",               SLOT(slotUpdateBackendDeviceCapabilities())),
        TR4C_FIRST(49,     Later,  SIGNAL(signalNotifyGenlock()),            "Vek::tr4cPageConnection",               SLOT(slotUpdateBackendGenlock())),
        TR4C_FIRST(50,     Later,  SIGNAL(signalNotifyHardwareInputs0()),    "Vek::tr4cPageConnection",               SLOT(slotUpdateBackendHardwareInputs())),
        TR4C_FIRST(51,     Later,  SIGNAL(signalNotifyHardwareInputs1()),    "Vek::tr4cPageConnection",               SLOT(slotUpdateBackendHardwareInputs())),
        TR4C_FIRST(52,     Later,  SIGNAL(signalNotifyInput()),              "Vek::tr4cPageConnection",               SLOT(slotUpdateBackendInput())),
        TR4C_FIRST(53,     Later,  SIGNAL(signalNotifyInput()),              "Vek::tr4cScreenContent1",               SLOT(slotUpdateBackendInput())),
        TR4C_FIRST(54,     Later,  SIGNAL(signalNotifyOutput()),             "Vek::tr4cPageConnection",               SLOT(slotUpdateBackendOutput())),
        TR4C_FIRST(55,     Later,  SIGNAL(signalNotifyDevice()),             "Vek::tr4cWidgetDeviceDetails",          SLOT(slotUpdateBackendDevice())),
        TR4C_FIRST(56,     Later,  SIGNAL(signalNotifyDevice()),             "Vek::tr4cDialogPresetSave",             SLOT(slotUpdateBackendDevice())),
        TR4C_FIRST(57,     Later,  SIGNAL(signalNotifyDevice()),             "Vek::tr4cPanelPresets",                 SLOT(slotUpdateBackendDevice())),
        TR4C_EACH(58,      Later,  SIGNAL(signalNotifyRetrievingData()),     "Vek::tr4cPageTrack",                    SLOT(slotUpdateBackendRetrievingData())),
        TR4C_EACH(59,      Later,  SIGNAL(signalNotifyDeviceSensors()),      "Vek::tr4cPanelConfigurationTemperature", SLOT(slotUpdateBackendDeviceSensors())),
        TR4C_EACH(60,      Later,  SIGNAL(signalNotifyDeviceSensors()),      "Vek::tr4cPanelConfigurationFan",        SLOT(slotUpdateBackendDeviceSensors())),
        TR4C_EACH(61,      Later,  SIGNAL(signalNotifyDevice()),             "Vek::tr4cPanelConfigurationDeviceName", SLOT(slotUpdateBackendDevice())),
        TR4C_EACH(62,      Later,  SIGNAL(signalNotifyDevice()),             "Vek::tr4cPanelConfigurationFirmware",   SLOT(slotUpdateBackendDevice())),
        TR4C_EACH(63,      Later,  SIGNAL(signalNotifyDevice()),             "Vek::tr4cPanelConfigurationNetwork",    SLOT(slotUpdateBackendDevice())),
        TR4C_FIRST(64,     Later,  SIGNAL(signalNotifyDevice()),             "Vek::tr4cDialogFirmware",               SLOT(slotUpdateBackendDevice())),
        TR4C_FIRST(65,     Later,  SIGNAL(signalNotifyFirmware()),           "Vek::tr4cDialogFirmware",               SLOT(slotUpdateBackendFirmware())),
        TR4C_FIRST(66,     AtOnce, SIGNAL(signalNotifyTrackSelect()),        "Vek::tr4cScreenContent1",               SLOT(slotUpdateBackendTrackSelect())),
        TR4C_EACH(67,      AtOnce, SIGNAL(signalNotifyTrackSelect()),        "Vek::tr4cPageTrack",                    SLOT(slotUpdateBackendTrackSelect())),
        TR4C_EACH(68,      AtOnce, SIGNAL(signalNotifyCommunicator()),       "Vek::tr4cPanelMultiviewer",             SLOT(slotUpdateBackendCommunicator())),
        // Editing needs the device.
        TR4C_FIRST(77,     AtOnce, SIGNAL(signalNotifyCommunicator()),       "Vek::tr4cScreenContent1",               SLOT(slotUpdateBackendCommunicator())),
        TR4C_FIRST(78,     AtOnce, SIGNAL(signalNotifyCommunicator()),       "Vek::tr4cPanelPresets",                 SLOT(slotUpdateBackendCommunicator())),
        TR4C_FIRST_APP(79, AtOnce, SIGNAL(signalNotifyCommunicator()),       "Vek::tr4cDialogConfiguration",          SLOT(slotUpdateBackendCommunicator())),
        TR4C_FIRST_APP(80, AtOnce, SIGNAL(signalNotifyCommunicator()),       "Vek::tr4cDialogDeviceName",             SLOT(slotUpdateBackendCommunicator())),
        TR4C_FIRST_APP(81, AtOnce, SIGNAL(signalNotifyCommunicator()),       "Vek::tr4cDialogNetwork",                SLOT(slotUpdateBackendCommunicator())),
        TR4C_FIRST_APP(82, AtOnce, SIGNAL(signalNotifyCommunicator()),       "Vek::tr4cDialogOutputSdi3g",            SLOT(slotUpdateBackendCommunicator())),
        TR4C_FIRST_APP(83, AtOnce, SIGNAL(signalNotifyCommunicator()),       "Vek::tr4cDialogPresetSave",             SLOT(slotUpdateBackendCommunicator())),
    };
    return rows;
}

// Menu and model rows alike end here, so the refresh column takes effect in a single place.
void connectOne(QObject* pSender, const Row& rRow, QObject* pReceiver)
{
    tr4cViewPacing::connect(pSender, rRow.signal, pReceiver, rRow.slot, rRow.refresh);
}

#undef TR4C_FIRST
#undef TR4C_NAMED
#undef TR4C_FIRST_APP
#undef TR4C_EACH

// inherits() compares names up the class hierarchy, so a row that names a base class accepts its
// subclasses too. An empty rName lets every object name pass.
bool matches(const QObject* pObject, const char* pClassName, const QString& rName)
{
    return pObject->inherits(pClassName) && (rName.isEmpty() || pObject->objectName() == rName);
}

// Qt's child search order: the direct children first, then below each.
QObject* findChild(const QObject* pParent, const char* pClassName, const QString& rName)
{
    // All direct children are compared before any of them is searched. If child A contains a match
    // and its later sibling B is one itself, B is returned.
    const QObjectList& children = pParent->children();
    for (QObject* child : children) {
        if (matches(child, pClassName, rName))
            return child;
    }
    for (QObject* child : children) {
        if (QObject* found = findChild(child, pClassName, rName))
            return found;
    }
    return nullptr;
}

// Depth first, as Qt's recursive findChildren.
void findChildren(const QObject* pParent, const char* pClassName, const QString& rName, QList<QObject*>& rFound)
{
    // Matches are appended and the list is never cleared, so a caller can gather several windows
    // in one list. The search also goes on below a match, which puts an outer widget ahead of the
    // matching ones inside it.
    for (QObject* child : pParent->children()) {
        if (matches(child, pClassName, rName))
            rFound.append(child);
        findChildren(child, pClassName, rName, rFound);
    }
}

// The slot a SLOT() text names, on the receiver; the text carries a code
// character in front and may carry a location behind its terminator.
bool hasMethod(const QObject* pObject, const char* pMethod)
{
    // SLOT() puts one digit in front of the signature, so "1slotUpdateFrame()" is looked up as
    // "slotUpdateFrame()". Normalizing strips needless spaces, as the meta object stores its
    // signatures in that form. The lookup includes inherited methods and gives -1 when there is
    // none.
    const QByteArray signature = QMetaObject::normalizedSignature(pMethod + 1);
    return pObject->metaObject()->indexOfMethod(signature.constData()) >= 0;
}

// Wires a row that has a single receiver. A missing sender, receiver or slot is logged and the row
// is dropped, so the rows after it are still connected.
void connectWithWarning(QObject* pSender, const Row& rRow)
{
    QObject* receiver = nullptr;
    if (rRow.mode == Mode::Direct)
        receiver = rRow.direct();
    else
        receiver = tr4cUtilsApplicationGui::findTopLevelWidget(rRow.receiverClass,
                                                                QString::fromLatin1(rRow.receiverName),
                                                                rRow.mode == Mode::FirstOrApplication);
    // The sender is checked after the receiver has been looked up, so that the warning can name
    // the receiver left without one.
    if (!pSender) {
        qWarning() << "no sender for receiver:" << receiver;
        return;
    }
    // Signal and slot are plain texts that the compiler can't check against the receiver's class,
    // so a renamed slot would show up only at run time. The number in the warning leads back to
    // the table row.
    if (!receiver || !hasMethod(receiver, rRow.slot)) {
        qWarning() << "no receiver for sender:" << pSender << "row" << rRow.number
                   << (rRow.receiverClass ? rRow.receiverClass : "") << rRow.slot + 1;
        return;
    }
    connectOne(pSender, rRow, receiver);
}

// Having no widget of the class is an ordinary result here: nothing is connected and nothing is
// logged. A null sender ends just as quietly, unlike in connectWithWarning().
void connectToAll(QObject* pSender, const Row& rRow)
{
    if (!pSender)
        return;
    for (QObject* receiver : tr4cUtilsApplicationGui::findAllWidgets(rRow.receiverClass))
        connectOne(pSender, rRow, receiver);
}

void connectRow(QObject* pSender, const Row& rRow)
{
    if (rRow.mode == Mode::Each)
        connectToAll(pSender, rRow);
    else
        connectWithWarning(pSender, rRow);
}

void connectActions()
{
    for (int i = 0; i < ActionRowCount; ++i) {
        const ActionRow& action = actionRow(i);
        // An action is no widget, but the search walks the tree of QObject children and so finds
        // one that has a window among its ancestors. The cast gives null when the search found
        // nothing.
        auto* sender = qobject_cast<QAction*>(
                tr4cUtilsApplicationGui::findTopLevelWidget("QAction", QString::fromLatin1(action.action)));
        // The menu's commands act at once.
        const Row row{action.number, AtOnce, SIGNAL(triggered(bool)), action.mode, action.receiverClass, "",
                      action.direct, action.slot};
        // As a plain Row the menu entry shares the lookup, checks and warnings of the model rows.
        // An action that wasn't found arrives as a null sender, is logged, and the loop goes on
        // with the next one.
        connectWithWarning(sender, row);
    }
}

// The track an area panel or a track view shows.
int trackOf(QObject* pWidget)
{
    if (auto* view = qobject_cast<tr4cControlTrackView*>(pWidget))
        return view->track();
    if (auto* area = qobject_cast<tr4cPanelArea*>(pWidget))
        return area->track();
    // Stands for a widget of neither type; connectPerTrack() skips it because it is no valid
    // track.
    return -1;
}

// Rows 28 and 29: the frame and animation signals of the widget's track;
// other tracks connect nothing.
void connectPerTrack(tr4cModelRuntime* pRuntime, const char* pClassName, bool bAnimationFirst,
                     tr4cViewPacing::Refresh eRefresh)
{
    // Both signal arrays are indexed by the track: a widget that shows track 1 gets
    // signalNotifyFrame1() and, if it has the slot, signalNotifyAnimation1().
    const char* animation[] = {SIGNAL(signalNotifyAnimation0()), SIGNAL(signalNotifyAnimation1())};
    const char* frame[] = {SIGNAL(signalNotifyFrame0()), SIGNAL(signalNotifyFrame1())};
    const char* slotAnimation = SLOT(slotUpdateAnimation());
    const char* slotFrame = SLOT(slotUpdateFrame());
    for (QObject* widget : tr4cUtilsApplicationGui::findAllWidgets(pClassName)) {
        const int track = trackOf(widget);
        // This also guards the array accesses below, which have just the elements 0 and 1; the -1
        // from trackOf() drops out here as well.
        if (track != 0 && track != 1)
            continue;
        // The animation slot is optional: a widget without it is connected to the frame signal
        // alone.
        const bool withAnimation = hasMethod(widget, slotAnimation);
        // The two tests around the frame connection let the caller choose the order. With
        // bAnimationFirst true a widget is connected to animation and then frame, with false to
        // frame and then animation.
        if (bAnimationFirst && withAnimation)
            tr4cViewPacing::connect(pRuntime, animation[track], widget, slotAnimation, eRefresh);
        tr4cViewPacing::connect(pRuntime, frame[track], widget, slotFrame, eRefresh);
        if (!bAnimationFirst && withAnimation)
            tr4cViewPacing::connect(pRuntime, animation[track], widget, slotAnimation, eRefresh);
    }
}

} // namespace

// Returns the first match, or null. In spite of the name it may lie at any depth and need not be a
// widget: each window is compared, then searched right down, before the next one is tried. The
// application object is appended last, so it and its children count only when no window holds a
// match.
QObject* tr4cUtilsApplicationGui::findTopLevelWidget(const char* pClassName, const QString& rName,
                                                    bool bWithApplication)
{
    QObjectList candidates;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        candidates.append(window);
    if (bWithApplication && QCoreApplication::instance())
        candidates.append(QCoreApplication::instance());
    for (QObject* candidate : candidates) {
        if (matches(candidate, pClassName, rName))
            return candidate;
        if (QObject* child = findChild(candidate, pClassName, rName))
            return child;
    }
    return nullptr;
}

QList<QObject*> tr4cUtilsApplicationGui::findAllWidgets(const char* pClassName, const QString& rName)
{
    QList<QObject*> found;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        // A window that has a parent is not added here, because the search below its parent
        // reports it. Its children are searched all the same, which is one way they can be found
        // twice.
        if (!window->parent() && matches(window, pClassName, rName))
            found.append(window);
        findChildren(window, pClassName, rName, found);
    }
    // A dialog is a window of its own and a child of the main window.
    QList<QObject*> unique;
    // Take a main window M with a dialog D that holds a panel P. The search from M finds P, and
    // the search from D, itself a top-level window, finds it again. Without this step P would be
    // connected twice and refreshed twice for one signal. The first occurrence stays, so the
    // search order is kept.
    for (QObject* object : found) {
        if (!unique.contains(object))
            unique.append(object);
    }
    return unique;
}

QList<tr4cUtilsApplicationGui::ModelRow> tr4cUtilsApplicationGui::modelRows()
{
    QList<ModelRow> result;
    // The runtime rows come first, then the backend rows, each in table order. The menu rows and
    // the connections made by connectPerTrack() are not part of the result.
    for (bool backend : {false, true}) {
        for (const Row& row : backend ? backendRows() : runtimeRows())
            result.append({row.number, backend, row.signal, row.receiverClass, row.receiverName, row.slot, row.refresh});
    }
    return result;
}

// Meant to be called once, when the windows are complete. Receivers are looked up during this
// call, so a widget made later is not connected, and a second call would connect the status bar to
// the read-back's progress again.
void tr4cUtilsApplicationGui::wireGui()
{
    connectActions();

    {
        // The runtime locker is held while the rows of its model are wired and is released before
        // the backend locker below is taken, so this function never holds both.
        tr4cLockerRuntime locker;
        tr4cModelRuntime* runtime = tr4cLockerRuntime::model();
        // A null model is not filtered out here: the rows with a single receiver each log a
        // warning, and the TR4C_EACH rows do nothing.
        for (const Row& row : runtimeRows())
            connectRow(runtime, row);
        // connectPerTrack() uses its sender unchecked, so a null model has to be stopped here.
        if (runtime) {
            connectPerTrack(runtime, "Vek::tr4cPanelArea", true, Later);
            connectPerTrack(runtime, "Vek::tr4cControlTrackView", false, Later);
        }
    }
    {
        tr4cLockerBackend locker;
        tr4cModelBackend* backend = tr4cLockerBackend::model();
        for (const Row& row : backendRows())
            connectRow(backend, row);
    }
    // The widgets of a signal are connected before the communicator: those
    // refreshed at once see the signal before it sends anything, the others
    // refresh after it. The models' wiring to the communicator and the
    // firmware manager is the headless one.
    tr4cUtilsWiring::wireCommunicator();
    tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
    // The status bar counts the read-back's answers.
    auto* status = qobject_cast<tr4cControlStatusBarContent*>(
            findTopLevelWidget("Vek::tr4cControlStatusBarContent", QString()));
    // Without a communicator there is no progress to show and nothing is logged; the warning below
    // is for a communicator that finds no status bar.
    if (tr4cManagerCommunicator* communicator = managers->managerCommunicator()) {
        if (status)
            QObject::connect(communicator, &tr4cManagerCommunicator::signalReadBackProgress, status,
                             &tr4cControlStatusBarContent::slotReadBackProgress);
        else
            qWarning() << "no receiver for the read-back's progress: Vek::tr4cControlStatusBarContent";
    }
    // The paints slow down while telegrams pile up for the device.
    if (managers->hasManagerProtocolTcp())
        QObject::connect(managers->managerProtocolTcpBase(), &tr4cManagerProtocolTcp::signalQueueLength,
                         tr4cViewPacing::instance(), &tr4cViewPacing::slotQueueLength);
    // Wired last, after the rows that bring device and firmware changes to the widgets.
    tr4cUtilsWiring::wireFirmware();
}

} // namespace Vek
