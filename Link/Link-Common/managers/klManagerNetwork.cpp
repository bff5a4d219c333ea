#include "Link/Link-Common/managers/klManagerNetwork.h"

#include "Link/Link-Common/data/klDataRuntimeDevice.h"
#include "Link/Link-Common/data/klDataRuntimeNetwork.h"
#include "Link/Link-Common/interfaces/klInterfaceDevice.h"
#include "Link/Link-Common/managers/klLockerRuntime.h"
#include "Link/Link-Common/managers/klManagerProtocolUdp.h"
#include "Link/Link-Common/managers/klTrackerDevice.h"
#include "Link/Link-Common/models/klModelRuntime.h"

#include <QTimer>

namespace Vek {

namespace {

// The type of a device that reported no MAC address.
const QString UnknownMacType = QStringLiteral("wn:zt70");
const QString NoMac = QStringLiteral("00:00:00:00:00:00");
// The plug-in's connection state for an open connection.
constexpr int ConnectionConnected = 3;

} // namespace

klManagerNetwork::klManagerNetwork(QObject* pParent) : QObject(pParent) {}

klManagerNetwork::~klManagerNetwork() = default;

klManagerProtocolUdp* klManagerNetwork::protocol(int iNetwork)
{
    if (iNetwork < 0)
        return nullptr;
    QHostAddress address;
    QHostAddress broadcast;
    {
        klLockerRuntime locker;
        const klModelRuntime* model = klLockerRuntime::model();
        if (const klDataRuntimeNetwork* network = model ? model->network(iNetwork) : nullptr) {
            address = network->address();
            broadcast = network->broadcast();
        }
    }
    klManagerProtocolUdp* manager = m_protocols.value(iNetwork, nullptr);
    if (!manager) {
        manager = new klManagerProtocolUdp(this);
        m_protocols.insert(iNetwork, manager);
    }
    // A failed bind leaves a null local address, so the next call binds again.
    if (manager->localAddress() != address) {
        manager->deleteSocket();
        manager->setAddress(broadcast);
        manager->setNetwork(iNetwork);
        if (!address.isNull())
            manager->bind(address);
    }
    connect(manager, &klManagerProtocolUdp::signalUdpEthernetRequestFinished, this,
            &klManagerNetwork::signalUdpEthernetRequestFinished, Qt::UniqueConnection);
    connect(manager, &klManagerProtocolUdp::signalUdpEthernetRequestAnswered, this,
            &klManagerNetwork::slotReleaseCheckAnswered, Qt::UniqueConnection);
    return manager;
}

void klManagerNetwork::refresh(int iNetwork, bool bAlways)
{
    if (iNetwork < 0)
        return;
    klManagerProtocolUdp* manager = protocol(iNetwork);
    const auto last = m_requests.constFind(iNetwork);
    if (!bAlways && manager->hasSocket() && last != m_requests.constEnd() && last->from == manager->localAddress()
        && last->sent.elapsed() < RequestInterval)
        return;
    {
        klLockerRuntime locker;
        const klModelRuntime* model = klLockerRuntime::model();
        if (klDataRuntimeNetwork* network = model ? model->network(iNetwork) : nullptr) {
            network->removeChildren(QStringLiteral("Device"));
            // Kept, a flood's entries would pin the pages of the heap it used.
            model->releaseIndices(iNetwork);
        }
    }
    manager->clearQueryTurns();
    if (manager->hasSocket()) {
        manager->slotBroadcastingEthernetRequest();
        Request& request = m_requests[iNetwork];
        request.from = manager->localAddress();
        request.sent.start();
    }
}

void klManagerNetwork::forgetRequests()
{
    m_requests.clear();
}

void klManagerNetwork::updateDevices(int iNetwork)
{
    if (iNetwork < 0)
        return;
    klManagerProtocolUdp* manager = protocol(iNetwork);
    // Asked first: a device without a MAC is typed below, and is still
    // asked for its model once.
    const int next = manager->askFollowUps();
    // Every pass reads every device: they are taken from the network's list
    // once, not looked up by path one by one. Nothing below changes the
    // list but the commit of a device without a MAC, after which it is
    // taken again.
    QList<tcData*> devices;
    const auto takeDevices = [&devices, iNetwork] {
        klLockerRuntime locker;
        const klModelRuntime* model = klLockerRuntime::model();
        const klDataRuntimeNetwork* network = model ? model->network(iNetwork) : nullptr;
        devices = network ? network->children(QStringLiteral("Device")) : QList<tcData*>();
    };
    takeDevices();
    for (int index = 0; index < devices.size(); ++index) {
        QString type;
        QHostAddress host;
        {
            klLockerRuntime locker;
            const auto* device = dynamic_cast<const klDataRuntimeDevice*>(devices.at(index));
            if (!device)
                break;
            type = device->deviceType();
            if (type.isEmpty()) {
                if (device->mac().toString() == NoMac) {
                    klDataRuntimeDevice copy(*device);
                    copy.setDeviceType(UnknownMacType);
                    klLockerRuntime::model()->setDevice(iNetwork, index, copy);
                    takeDevices();
                }
                continue;
            }
            host = device->hostAddress();
        }
        klInterfaceDevice* plugin = klTrackerDevice::instance()->device(type);
        if (!plugin)
            continue;
        const int state = plugin->connectionState(type, host);
        klLockerRuntime locker;
        // Written in place: the status raises no device signal.
        if (auto* device = dynamic_cast<klDataRuntimeDevice*>(devices.at(index)))
            device->setStatus(state == ConnectionConnected ? klTypes::Connected : klTypes::Disconnected);
    }
    // A pass at most every round interval: each walks every device.
    if (next >= 0)
        schedulePass(iNetwork, qMax(next, QueryRoundInterval));
}

void klManagerNetwork::schedulePass(int iNetwork, int iMilliseconds)
{
    QTimer*& timer = m_passTimers[iNetwork];
    if (!timer) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, iNetwork] { updateDevices(iNetwork); });
    }
    // An earlier pass does the later one's work as well.
    if (!timer->isActive() || timer->remainingTime() > iMilliseconds)
        timer->start(iMilliseconds);
}

QHostAddress klManagerNetwork::deviceAddress(int iNetwork, int iDevice, tcMacAddress* pMac)
{
    if (iNetwork < 0 || iDevice < 0)
        return QHostAddress();
    klLockerRuntime locker;
    const klModelRuntime* model = klLockerRuntime::model();
    const klDataRuntimeDevice* device = model ? model->device(iNetwork, iDevice) : nullptr;
    if (device && pMac)
        *pMac = device->mac();
    return device ? device->hostAddress() : QHostAddress();
}

int klManagerNetwork::checkedDevice(int iNetwork, const QHostAddress& rHost, const tcMacAddress& rMac)
{
    if (rMac.toString() == NoMac)
        return klModelRuntime::findDeviceByAddress(iNetwork, rHost);
    const int index = klModelRuntime::findDeviceByMac(iNetwork, rMac);
    return deviceAddress(iNetwork, index) == rHost ? index : -1;
}

QString klManagerNetwork::releaseKey(const QHostAddress& rHost, const tcMacAddress& rMac)
{
    return rHost.toString() + QLatin1Char(' ') + rMac.toString();
}

void klManagerNetwork::ethernetRequest(int iNetwork, int iDevice, bool bStartRequested)
{
    m_startRequested = bStartRequested;
    const QHostAddress host = deviceAddress(iNetwork, iDevice);
    if (host.isNull())
        return;
    klManagerProtocolUdp* manager = protocol(iNetwork);
    if (manager->hasSocket())
        manager->slotUdpEthernetRequest(host);
}

void klManagerNetwork::releaseCheck(int iNetwork, int iDevice)
{
    tcMacAddress mac;
    const QHostAddress host = deviceAddress(iNetwork, iDevice, &mac);
    if (!host.isNull())
        m_releaseChecks.insert(releaseKey(host, mac), ReleaseCheck{iNetwork, MaxReleaseChecks - 1, host, mac});
    ethernetRequest(iNetwork, iDevice, false);
}

void klManagerNetwork::slotReleaseCheckAnswered(const QHostAddress& rAddress, const tcMacAddress& rMac)
{
    auto check = m_releaseChecks.find(releaseKey(rAddress, rMac));
    if (check == m_releaseChecks.end()) {
        // A MAC the check does not know (the device named another one in
        // its broadcast reply): the address's one check, unless the MAC is
        // that of another device listed there, whose reply this is.
        QList<QString> atAddress;
        for (auto it = m_releaseChecks.cbegin(); it != m_releaseChecks.cend(); ++it) {
            if (it->host == rAddress)
                atAddress.append(it.key());
        }
        if (atAddress.size() != 1
            || checkedDevice(m_releaseChecks.value(atAddress.first()).network, rAddress, rMac) >= 0)
            return;
        check = m_releaseChecks.find(atAddress.first());
    }
    const QString key = check.key();
    const int network = check->network;
    const tcMacAddress mac = check->mac;
    // The device the check was made for, not the first at its address.
    const int index = checkedDevice(network, rAddress, mac);
    int occupied = 0;
    if (index >= 0) {
        klLockerRuntime locker;
        const klModelRuntime* model = klLockerRuntime::model();
        if (const klDataRuntimeDevice* device = model ? model->device(network, index) : nullptr)
            occupied = device->occupiedCount();
    }
    if (occupied <= 0 || check->left <= 0) {
        m_releaseChecks.erase(check);
        return;
    }
    --check->left;
    // Asked again as it is then; the start flag stays as the user's check
    // left it.
    const QHostAddress host = rAddress;
    QTimer::singleShot(ReleaseCheckInterval, this, [this, key, network, host, mac] {
        if (!m_releaseChecks.contains(key))
            return;
        if (checkedDevice(network, host, mac) < 0) {
            m_releaseChecks.remove(key);
            return;
        }
        klManagerProtocolUdp* manager = protocol(network);
        if (manager && manager->hasSocket())
            manager->slotUdpEthernetRequest(host);
    });
}

void klManagerNetwork::queryPresets(int iNetwork, int iDevice)
{
    if (iNetwork < 0 || iDevice < 0)
        return;
    QHostAddress host;
    tcMacAddress mac;
    int count = 0;
    {
        klLockerRuntime locker;
        const klModelRuntime* model = klLockerRuntime::model();
        klDataRuntimeDevice* device = model ? model->device(iNetwork, iDevice) : nullptr;
        if (!device)
            return;
        host = device->hostAddress();
        mac = device->mac();
        count = device->presetsCount();
        if (count < 0) {
            device->setQueryPresetName(false);
        } else {
            if (count == 0 || !device->presetName().isEmpty())
                return;
            const bool asking = device->queryPresetName();
            device->setQueryPresetName(true);
            if (asking)
                return;
        }
    }
    klManagerProtocolUdp* manager = protocol(iNetwork);
    if (count < 0)
        manager->askPresetCount(host, mac);
    else
        manager->askPresetNames(host, mac, count);
}

bool klManagerNetwork::isStartRequested() const
{
    return m_startRequested;
}

void klManagerNetwork::setStartRequested(bool bStartRequested)
{
    m_startRequested = bStartRequested;
}

} // namespace Vek
