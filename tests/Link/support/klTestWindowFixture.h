#pragma once

#include "Link/Link-Common/data/klDataRuntimeDevice.h"
#include "Link/Link-Common/data/klDataRuntimeNetwork.h"
#include "Link/Link-Common/data/klDataRuntimeSelection.h"
#include "Link/Link-Common/managers/klLockerRuntime.h"
#include "Link/Link-Common/managers/klManagerNetwork.h"
#include "Link/Link-Common/managers/klManagerProcessControl.h"
#include "Link/Link-Common/managers/klManagerStyle_Link.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/managers/klTrackerRuntime.h"
#include "Link/Link-Common/models/klModelRuntime.h"
#include "Link/Link-Common/utils/klTypes.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceItem.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceList.h"
#include "Link/Link-Common/widgets/panels/klPanelDeviceSet.h"
#include "common/converters/tcConverter_QHostAddress.h"
#include "common/converters/tcConverter_tcMacAddress.h"
#include "common/managers/tcTrackerConverter.h"
#include "common/utils/tcUtilsApplication.h"
#include "tests/Link/support/klTestFakePlugin.h"
#include "tests/Link/support/klTestWiring.h"
#include "tools/simulator/simDevice.h"
#include "tests/vekTestWait.h"

#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <vector>

#include <csignal>

namespace Vek {

// What the device manager's windows need around them: the managers they
// reach through the registry, a fresh runtime model, the fake plug-in and
// simulated devices. Everything is given back when the fixture goes, so
// widgets are deleted before it.
class klTestWindowFixture
{
public:
    // The items of a device list, in their order.
    static QList<klControlDeviceItem*> deviceItems(const klPanelDeviceSet* pDeviceSet)
    {
        QList<klControlDeviceItem*> found;
        for (QWidget* item : pDeviceSet->deviceList()->items())
            found.append(qobject_cast<klControlDeviceItem*>(item));
        return found;
    }

    klTestWindowFixture()
    {
        static const bool s_registered = [] {
            tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
            klTypes::registerMetaTypes();
            tcTrackerConverter::instance()->registerConverter(new tcConverter_QHostAddress);
            tcTrackerConverter::instance()->registerConverter(new tcConverter_tcMacAddress);
            return true;
        }();
        Q_UNUSED(s_registered)
        m_model = std::make_unique<klModelRuntime>();
        klTrackerRuntime::instance()->setModel(m_model.get());
        m_style = std::make_unique<klManagerStyle_Link>();
        m_network = std::make_unique<klManagerNetwork>();
        m_control = std::make_unique<klManagerProcessControl>();
        // An empty folder: no configuration program is ever started.
        m_control->setProgramFolder(m_programs.path());
        klTrackerManagers* managers = klTrackerManagers::instance();
        managers->setManagerStyle(m_style.get());
        managers->setManagerNetwork(m_network.get());
        managers->setManagerProcessControl(m_control.get());
        plugin()->reset();
    }

    ~klTestWindowFixture()
    {
        endPrograms(m_control.get());
        m_devices.clear();
        klTrackerManagers* managers = klTrackerManagers::instance();
        managers->setManagerProcessControl(nullptr);
        managers->setManagerNetwork(nullptr);
        managers->setManagerStyle(nullptr);
        klTrackerRuntime::instance()->setModel(nullptr);
    }

    // The programs a control started run on without it: a test ends those
    // it leaves running.
    static void endPrograms(klManagerProcessControl* pControl)
    {
        if (!pControl)
            return;
        for (qint64 id : pControl->processIds())
            ::kill(pid_t(id), SIGTERM);
        vekWaitFor([pControl] { return pControl->processCount() == 0; }, 5000);
    }

    klTestWindowFixture(const klTestWindowFixture&) = delete;
    klTestWindowFixture& operator=(const klTestWindowFixture&) = delete;

    klModelRuntime* model() const { return m_model.get(); }
    klManagerNetwork* network() const { return m_network.get(); }
    klManagerProcessControl* control() const { return m_control.get(); }
    static klTestFakePlugin* plugin() { return klTestFakePlugin::instance(); }
    // The empty folder the configuration programs are looked for in.
    QString programFolder() const { return m_programs.path(); }

    simDevice* startDevice(const QHostAddress& rAddress)
    {
        m_devices.emplace_back(new simDevice);
        simDevice* device = m_devices.back().get();
        if (!device->start(rAddress))
            qFatal("the simulated device does not start on %s", qPrintable(rAddress.toString()));
        return device;
    }

    // How many discovery requests of the name the device received.
    static int requestCount(const simDevice& rDevice, const QByteArray& rName)
    {
        int count = 0;
        for (const simRequestLogEntry& entry : rDevice.requestLog(0))
            count += entry.commandName == rName;
        return count;
    }

    // A network from rLocal whose discovery datagrams go to rBroadcast.
    void addNetwork(const QString& rName, const QHostAddress& rLocal, const QHostAddress& rBroadcast)
    {
        klDataRuntimeNetwork network;
        network.setInterfaceName(rName);
        network.setAddress(rLocal);
        network.setBroadcast(rBroadcast);
        klLockerRuntime locker;
        m_model->insertNetwork(m_model->networkCount(), network);
    }

    // A device of the fake plug-in's type unless rType says otherwise.
    void addDevice(int iNetwork, const QHostAddress& rAddress, const QString& rModelName,
                   const QString& rType = klTestFakePlugin::Type)
    {
        klDataRuntimeDevice device;
        device.setHostAddress(rAddress);
        device.setModelName(rModelName);
        device.setDeviceType(rType);
        klLockerRuntime locker;
        m_model->insertDevice(iNetwork, m_model->deviceCount(iNetwork), device);
    }

    // Edits a copy of the device and commits it.
    template <class Edit>
    void editDevice(int iNetwork, int iDevice, Edit edit)
    {
        klLockerRuntime locker;
        klDataRuntimeDevice copy(*m_model->device(iNetwork, iDevice));
        edit(copy);
        m_model->setDevice(iNetwork, iDevice, copy);
    }

    klDataRuntimeDevice device(int iNetwork, int iDevice) const
    {
        klLockerRuntime locker;
        const klDataRuntimeDevice* entry = m_model->device(iNetwork, iDevice);
        return entry ? *entry : klDataRuntimeDevice();
    }

    void select(int iNetwork, int iDevice)
    {
        klLockerRuntime locker;
        klDataRuntimeSelection selection(*m_model->selection());
        selection.setNetwork(iNetwork);
        selection.setDevice(iDevice);
        m_model->setSelection(selection);
    }

    // The program's wiring, for the widgets below rRoot.
    void wire(QWidget* pRoot) { klTestWiring::wire(pRoot, m_model.get(), m_control.get(), m_network.get()); }

private:
    QTemporaryDir m_programs;
    std::unique_ptr<klModelRuntime> m_model;
    std::unique_ptr<klManagerStyle_Link> m_style;
    std::unique_ptr<klManagerNetwork> m_network;
    std::unique_ptr<klManagerProcessControl> m_control;
    std::vector<std::unique_ptr<simDevice>> m_devices;
};

} // namespace Vek
