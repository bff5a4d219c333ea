/*
 * Connects a model, a program control and a network manager to the widgets below a root, driven by
 * one table of sender, signal, receiver class and slot. Receivers are looked up by class name at
 * run time, so this header includes none of the widget classes. Only widgets that exist at the
 * time of the call are found.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QWidget>

namespace Vek {

// What the device manager's start-up connects, for windows that tests and
// the gallery build without the program: the runtime model's, the program
// control's and the network manager's signals to the first receiver of
// each class below the root.
class klTestWiring
{
public:
    // Call it once per root, after the widgets are built: a second call connects everything again,
    // and each slot then runs twice per signal. pRoot must not be null.
    static void wire(QWidget* pRoot, QObject* pModel, QObject* pControl, QObject* pNetwork)
    {
        // SIGNAL and SLOT make strings, so a misspelt name still compiles and shows only as a
        // warning from connect() at run time. Rows sharing a signal are connected from top to
        // bottom, and direct connections run in that order.
        const struct
        {
            QObject* sender;
            const char* signal;
            // Written with its namespace, as inherits() compares it with the full name in the
            // meta-object.
            const char* receiverClass;
            const char* slot;
        } rows[] = {
            {pModel, SIGNAL(signalNotifyNetwork()), "Vek::klPanelNetworkSet", SLOT(slotUpdateRuntimeNetwork())},
            {pModel, SIGNAL(signalNotifySelection()), "Vek::klPanelDeviceSet", SLOT(slotUpdateRuntimeSelection())},
            {pModel, SIGNAL(signalNotifySelection()), "Vek::klControlDeviceInfo", SLOT(slotUpdateRuntimeSelection())},
            {pModel, SIGNAL(signalNotifySelection()), "Vek::klControlDevicePresets", SLOT(slotUpdateRuntimeSelection())},
            {pModel, SIGNAL(signalNotifySelection()), "Vek::klControlDeviceDescription", SLOT(slotUpdateRuntimeSelection())},
            {pModel, SIGNAL(signalNotifySelection()), "Vek::klPanelDevice", SLOT(slotUpdateRuntimeSelection())},
            {pModel, SIGNAL(signalNotifySelection()), "Vek::klControlStatusBarContent", SLOT(slotUpdateRuntimeSelection())},
            {pModel, SIGNAL(signalNotifyDevice()), "Vek::klPanelDeviceSet", SLOT(slotUpdateRuntimeDevice())},
            {pModel, SIGNAL(signalNotifyDevice()), "Vek::klControlDeviceInfo", SLOT(slotUpdateRuntimeDevice())},
            {pModel, SIGNAL(signalNotifyDevice()), "Vek::klControlDevicePresets", SLOT(slotUpdateRuntimeDevice())},
            {pModel, SIGNAL(signalNotifyDevice()), "Vek::klControlDeviceDescription", SLOT(slotUpdateRuntimeDevice())},
            {pModel, SIGNAL(signalNotifyDevice()), "Vek::klPanelDevice", SLOT(slotUpdateRuntimeDevice())},
            {pModel, SIGNAL(signalNotifyDevice()), "Vek::klControlStatusBarContent", SLOT(slotUpdateRuntimeDevice())},
            {pModel, SIGNAL(signalNotifyNetwork()), "Vek::klControlStatusBarContent", SLOT(slotUpdateRuntimeNetwork())},
            {pControl, SIGNAL(signalProcessFinished()), "Vek::klControlDeviceList", SLOT(slotUpdateStatus())},
            {pControl, SIGNAL(signalProcessFinished()), "Vek::klControlDeviceDescription", SLOT(slotUpdateStatus())},
            {pControl, SIGNAL(signalActiveChanged()), "Vek::klControlDeviceList", SLOT(slotUpdateStatus())},
            {pControl, SIGNAL(signalActiveChanged()), "Vek::klControlDeviceDescription", SLOT(slotUpdateStatus())},
            {pNetwork, SIGNAL(signalUdpEthernetRequestFinished(QHostAddress)), "Vek::klControlDeviceDescription",
             SLOT(slotUdpEthernetRequestFinished(QHostAddress))},
            {pControl, SIGNAL(signalProcessFailed(QString, QString)), "Vek::klControlDeviceDescription",
             SLOT(slotProcessFailed(QString, QString))},
        };
        for (const auto& row : rows) {
            // A class that is absent skips its row: a root holding just a klControlDeviceList gets
            // two connections, for signalProcessFinished() and signalActiveChanged().
            if (QObject* receiver = first(pRoot, row.receiverClass))
                QObject::connect(row.sender, row.signal, receiver, row.slot);
        }
    }

private:
    static QObject* first(QObject* pRoot, const char* pClass)
    {
        // findChildren() leaves out the object it is called on, so a root that is itself the
        // receiver is tested here.
        if (pRoot->inherits(pClass))
            return pRoot;
        const QList<QObject*> all = pRoot->findChildren<QObject*>();
        for (QObject* object : all) {
            // Subclasses match too, and with several matches only the first one found is wired.
            if (object->inherits(pClass))
                return object;
        }
        return nullptr;
    }
};

} // namespace Vek
