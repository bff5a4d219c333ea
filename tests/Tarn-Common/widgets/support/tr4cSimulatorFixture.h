#pragma once

// The application's models and communicator connected to the simulated
// device on a loopback address of the test's own, for widget tests that
// need a device state read back or check what a control sends. Everything
// it registers is removed again when it goes out of scope.

#include "Tarn-40/managers/tr40ManagerProtocolTcp.h"
#include "Tarn-Common/mains/tr4cUtilsWiring.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerProtocolUdp.h"
#include "Tarn-Common/managers/tr4cManagerSession.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerConfiguration.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/managers/tr4cTrackerRuntime.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelConfiguration.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "Tarn-Common/widgets/dialogs/tr4cInterfaceGui_Widgets.h"
#include "common/widgets/managers/tcTrackerGui.h"
#include "tests/Tarn-Common/support/tr4cTestSupport.h"
#include "tools/simulator/simDevice.h"

#include <QMainWindow>
#include <QScopedPointer>

namespace Vek {

class tr4cSimulatorFixture
{
public:
    // The device listens on the address; set its state through device()
    // between startDevice() and connect() to have it read back. Dialogs
    // the trackers create once live in the window: a test whose dialogs
    // outlive one fixture passes a window of its own.
    explicit tr4cSimulatorFixture(const QHostAddress& rDevice = QHostAddress(QStringLiteral("127.0.0.2")),
                                  QMainWindow* pWindow = nullptr)
        : m_address(rDevice)
        , m_window(pWindow)
    {
        if (!m_window) {
            m_ownWindow.reset(new QMainWindow);
            m_window = m_ownWindow.data();
        }
        tcTrackerGui::instance()->setWidget(m_window);
        tr4cInterfaceGui::setInstance(&m_gui);
        m_backend.reset(new tr4cModelBackend);
        m_runtime.reset(new tr4cModelRuntime);
        m_configuration.reset(new tr4cModelConfiguration);
        tr4cTrackerBackend::instance()->setModel(m_backend.data());
        tr4cTrackerRuntime::instance()->setModel(m_runtime.data());
        tr4cTrackerConfiguration::instance()->setModel(m_configuration.data());
    }

    ~tr4cSimulatorFixture()
    {
        tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
        managers->setManagerCommunicator(nullptr);
        managers->setManagerSession(nullptr);
        managers->setManagerProtocolUdp(nullptr);
        managers->setManagerProtocolTcp(nullptr);
        m_communicator.reset();
        m_client.reset();
        m_udp.reset();
        m_session.reset();
        m_device.stop();
        tr4cTrackerBackend::instance()->setModel(nullptr);
        tr4cTrackerRuntime::instance()->setModel(nullptr);
        tr4cTrackerConfiguration::instance()->setModel(nullptr);
        m_configuration.reset();
        m_runtime.reset();
        m_backend.reset();
        tr4cInterfaceGui::setInstance(nullptr);
        tcTrackerGui::instance()->setWidget(nullptr);
    }

    // Starts the device, the managers and the connection; false when the
    // device cannot listen or the connection does not come up.
    bool start() { return startDevice() && connect(); }

    // Starting resets the device to its defaults.
    bool startDevice() { return m_device.start(m_address); }

    bool connect()
    {
        m_session.reset(new tr4cManagerSession(nullptr));
        m_udp.reset(new tr4cManagerProtocolUdp);
        m_udp->setAddress(m_address);
        if (!m_udp->bind(QHostAddress(QStringLiteral("127.0.0.1"))))
            return false;
        m_client.reset(new tr40ManagerProtocolTcp);
        m_client->setFreezeInterval(0);
        // A loaded or sanitized run can stall longer than the device's
        // answer time; a dropped connection would resend what the tests
        // count. The tests that time answers set their own.
        m_client->setConnectionInterval(30000);
        // A picture ends when its bytes stop; the simulator sends it in one
        // go, so a short silence will do (the real interval has its own test).
        m_client->setRawInterval(300);
        m_communicator.reset(new tr4cManagerCommunicator);
        tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
        managers->setManagerCommunicator(m_communicator.data());
        managers->setManagerSession(m_session.data());
        managers->setManagerProtocolUdp(m_udp.data());
        managers->setManagerProtocolTcp(m_client.data());
        tr4cUtilsWiring::wireCommunicator();
        if (!m_client->createSocket())
            return false;
        m_client->connectToHost(m_address, simDevice::DefaultPort);
        if (!waitInEventLoop([&]() { return !m_device.connections().isEmpty(); }))
            return false;
        m_firstConnection = m_device.connections().first();
        return true;
    }

    // The status poll's period, read as the connection comes up: tests that
    // know the device idle from the next poll make it short.
    void setRefresh(int iMilliseconds)
    {
        tr4cDataConfigurationCommunication* communication = m_configuration->communication();
        communication->setRefresh(iMilliseconds);
        m_configuration->commit(*communication);
    }

    // The nth connection (from 1) is up and its read-back is answered.
    bool waitForReadBack(int iNth = 1)
    {
        const int iConnection = connection(iNth);
        return waitInEventLoop([&]() {
            return m_device.connections().contains(iConnection) && m_device.requestLog(iConnection).size() >= 53
                && m_backend->communicator()->connected() && !m_client->isPending(tr40Telegram::Command_GetTrackSelect)
                && m_client->queueLength() == 0;
        }, 10000);
    }

    // The requests of the connection since the log was cleared, without
    // the status polls.
    QList<simRequestLogEntry> requests(int iNth = 1) const
    {
        QList<simRequestLogEntry> result;
        for (const simRequestLogEntry& entry : m_device.requestLog(connection(iNth))) {
            if (entry.command != tr40Telegram::Command_GetDeviceStatus)
                result.append(entry);
        }
        return result;
    }

    int connection(int iNth) const { return m_firstConnection + iNth - 1; }

    simDevice& device() { return m_device; }
    tr4cModelBackend* backend() const { return m_backend.data(); }
    tr4cModelRuntime* runtime() const { return m_runtime.data(); }
    tr40ManagerProtocolTcp* client() const { return m_client.data(); }
    tr4cManagerCommunicator* communicator() const { return m_communicator.data(); }
    tr4cManagerSession* session() const { return m_session.data(); }
    QMainWindow* window() const { return m_window; }

private:
    QHostAddress m_address;
    QMainWindow* m_window;
    QScopedPointer<QMainWindow> m_ownWindow;
    tr4cInterfaceGui_Widgets m_gui;
    simDevice m_device;
    QScopedPointer<tr4cModelBackend> m_backend;
    QScopedPointer<tr4cModelRuntime> m_runtime;
    QScopedPointer<tr4cModelConfiguration> m_configuration;
    QScopedPointer<tr4cManagerSession> m_session;
    QScopedPointer<tr4cManagerProtocolUdp> m_udp;
    QScopedPointer<tr40ManagerProtocolTcp> m_client;
    QScopedPointer<tr4cManagerCommunicator> m_communicator;
    int m_firstConnection = 0;
};

} // namespace Vek
