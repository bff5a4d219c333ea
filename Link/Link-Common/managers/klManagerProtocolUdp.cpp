#include "Link/Link-Common/managers/klManagerProtocolUdp.h"

#include "Link/Link-Common/data/klDataRuntimeDevice.h"
#include "Link/Link-Common/data/klDataRuntimeNetwork.h"
#include "Link/Link-Common/data/klDataRuntimeSelection.h"
#include "Link/Link-Common/managers/klLockerRuntime.h"
#include "Link/Link-Common/managers/klManagerProcessControl.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/models/klModelRuntime.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcUtilsData.h"
#include "wnip/telegrams/wnipResponseBroadcasting_GetModel.h"
#include "wnip/telegrams/wnipResponseBroadcasting_GetModelName.h"
#include "wnip/telegrams/wnipResponseBroadcasting_GetVersion.h"
#include "wnip/telegrams/wnipResponseUdp_GetPresetCount.h"
#include "wnip/telegrams/wnipResponseUdp_GetPresetName.h"

#include <cmath>

namespace Vek {

int klManagerProtocolUdp::s_requeryInterval = klManagerProtocolUdp::RequeryInterval;
int klManagerProtocolUdp::s_queryRate = klManagerProtocolUdp::MaxQueryRate;

klManagerProtocolUdp::klManagerProtocolUdp(QObject* pParent) : wnipManagerProtocolUdp(pParent) {}

klManagerProtocolUdp::~klManagerProtocolUdp() = default;

void klManagerProtocolUdp::setNetwork(int iNetwork)
{
    m_network = iNetwork;
}

int klManagerProtocolUdp::network() const
{
    return m_network;
}

int klManagerProtocolUdp::queryTurnWait(const QString& rKey) const
{
    if (m_queryCounts.value(rKey, 0) >= MaxQueryAttempts)
        return -1;
    const auto it = m_queried.constFind(rKey);
    if (it == m_queried.constEnd() || !it->isValid())
        return 0;
    return int(qMax<qint64>(0, s_requeryInterval - it->elapsed()));
}

bool klManagerProtocolUdp::takeQueryTurn(const QString& rKey)
{
    if (queryTurnWait(rKey) != 0)
        return false;
    m_queried[rKey].start();
    ++m_queryCounts[rKey];
    return true;
}

int klManagerProtocolUdp::queryBudgetWait(int iDatagrams)
{
    if (m_queryBudgetClock.isValid()) {
        // Restarted at each look: what passes in between only lowers the
        // budget, never raises it.
        const qint64 elapsed = m_queryBudgetClock.nsecsElapsed();
        m_queryBudgetClock.start();
        m_queryBudget = qMin<double>(MaxQueryBurst, m_queryBudget + elapsed * 1e-9 * s_queryRate);
    } else {
        m_queryBudgetClock.start();
    }
    if (m_queryBudget >= iDatagrams)
        return 0;
    return qMax(1, int(std::ceil((iDatagrams - m_queryBudget) * 1000.0 / s_queryRate)));
}

void klManagerProtocolUdp::spendQueryBudget(int iDatagrams)
{
    m_queryBudget -= iDatagrams;
}

int klManagerProtocolUdp::queryCount(const QString& rKey) const
{
    return m_queryCounts.value(rKey, 0);
}

void klManagerProtocolUdp::forgetQueries(const QString& rKey)
{
    m_queried.remove(rKey);
    m_queryCounts.remove(rKey);
}

void klManagerProtocolUdp::clearQueryTurns()
{
    m_queried.clear();
    m_queryCounts.clear();
    // Kept, a flood's entries would pin the pages of the heap it used.
    m_seen.clear();
    m_conflicts.clear();
}

QString klManagerProtocolUdp::boundedText(const QString& rText)
{
    if (rText.size() <= MaxTextLength)
        return rText;
    QString text = rText.left(MaxTextLength);
    if (text.at(text.size() - 1).isHighSurrogate())
        text.chop(1);
    return text;
}

void klManagerProtocolUdp::noteSeen(const QString& rMac)
{
    m_seen.insert(rMac, ++m_seenCount);
    if (m_seen.size() <= 2 * MaxDevices)
        return;
    // Devices a refresh removed are forgotten.
    QHash<QString, quint64> kept;
    klLockerRuntime locker;
    const klModelRuntime* model = klLockerRuntime::model();
    const int count = model ? model->deviceCount(m_network) : 0;
    for (int index = 0; index < count; ++index) {
        if (const klDataRuntimeDevice* device = model->device(m_network, index)) {
            const QString mac = device->mac().toString();
            kept.insert(mac, m_seen.value(mac));
        }
    }
    kept.insert(rMac, m_seenCount);
    m_seen.swap(kept);
}

int klManagerProtocolUdp::leastRecentlySeen() const
{
    klLockerRuntime locker;
    const klModelRuntime* model = klLockerRuntime::model();
    const klDataRuntimeNetwork* network = model ? model->network(m_network) : nullptr;
    if (!network)
        return -1;
    const klDataRuntimeSelection* selection = model->selection();
    const int selected = selection && selection->network() == m_network ? selection->device() : -1;
    int oldest = -1;
    quint64 oldestSeen = 0;
    // Taken once: a lookup by index walks the list, and this runs for each
    // new device of a full list.
    const QList<tcData*> devices = network->children(QStringLiteral("Device"));
    for (int index = 0; index < devices.size(); ++index) {
        const auto* device = dynamic_cast<const klDataRuntimeDevice*>(devices.at(index));
        if (!device || index == selected)
            continue;
        const quint64 seen = m_seen.value(device->mac().toString());
        if (oldest < 0 || seen < oldestSeen) {
            oldest = index;
            oldestSeen = seen;
        }
    }
    return oldest;
}

int klManagerProtocolUdp::othersCount(int iOccupied, const QHostAddress& rAddress)
{
    // Our own configuration program holds one of the device's connections.
    const klManagerProcessControl* control = klTrackerManagers::instance()->findManagerProcessControl();
    if (control && control->hasProgram(rAddress))
        return qMax(0, iOccupied - 1);
    return iOccupied;
}

bool klManagerProtocolUdp::commitBySender(const QHostAddress& rSender, const QStringList& rKeys,
                                          const std::function<bool(klDataRuntimeDevice&)>& rEdit)
{
    const int index = klModelRuntime::findDeviceByAddress(m_network, rSender);
    if (index < 0)
        return false;
    klLockerRuntime locker;
    klModelRuntime* model = klLockerRuntime::model();
    const klDataRuntimeDevice* device = model ? model->device(m_network, index) : nullptr;
    if (!device)
        return false;
    klDataRuntimeDevice copy(*device);
    if (!rEdit(copy))
        return true;
    if (rKeys.isEmpty()) {
        model->setDevice(m_network, index, copy);
        return true;
    }
    for (const QString& key : rKeys) {
        if (copy.value(key) != device->value(key)) {
            model->setDevice(m_network, index, copy);
            break;
        }
    }
    return true;
}

void klManagerProtocolUdp::replyBroadcastingEthernetRequest(const wnipResponseBroadcasting_EthernetRequest& rReply,
                                                            const QHostAddress&)
{
    const int index = klModelRuntime::findDeviceByMac(m_network, rReply.macAddress());
    if (index < 0) {
        // A device is one by its MAC: a second one claiming a listed
        // device's address cannot be told apart from it by address (every
        // later query is matched by the sender's), so it is left out.
        const int holder = klModelRuntime::findDeviceByAddress(m_network, rReply.hostAddress());
        if (holder >= 0) {
            const QString mac = rReply.macAddress().toString();
            if (m_conflicts.size() < MaxDevices && !m_conflicts.contains(mac)) {
                m_conflicts.insert(mac);
                klLockerRuntime locker;
                const klModelRuntime* model = klLockerRuntime::model();
                const klDataRuntimeDevice* listed = model ? model->device(m_network, holder) : nullptr;
                TC_WARNING() << "Address conflict on network" << m_network << ": the device" << mac << "claims"
                             << rReply.hostAddress().toString() << "of the device"
                             << (listed ? listed->mac().toString() : QString()) << "and is not listed";
            }
            return;
        }
    }
    noteSeen(rReply.macAddress().toString());
    klLockerRuntime locker;
    klModelRuntime* model = klLockerRuntime::model();
    if (!model || !model->network(m_network))
        return;
    const klDataRuntimeDevice* found = model->device(m_network, index);
    klDataRuntimeDevice device = found ? klDataRuntimeDevice(*found) : klDataRuntimeDevice();
    if (!found)
        device.setMac(rReply.macAddress());
    device.setHostAddress(rReply.hostAddress());
    device.setHostMask(rReply.hostMask());
    device.setGateway(rReply.gateway());
    device.setDns1(rReply.dns1());
    device.setDns2(rReply.dns2());
    device.setDhcpName(rReply.dhcpName());
    device.setDhcpEnabled(rReply.dhcpEnabled());
    device.setOccupiedCount(othersCount(rReply.occupiedCount(), rReply.hostAddress()));
    if (found) {
        model->setDevice(m_network, index, device);
    } else if (model->deviceCount(m_network) < MaxDevices) {
        model->insertDevice(m_network, model->deviceCount(m_network), device);
    } else {
        // In the place of the one heard from longest ago, so the other
        // devices keep their indices.
        if (!m_warnedFull) {
            m_warnedFull = true;
            TC_WARNING() << "More than" << MaxDevices << "devices answer on network" << m_network
                         << ": the ones heard from longest ago are dropped";
        }
        const int oldest = leastRecentlySeen();
        if (oldest >= 0) {
            const QString dropped = model->device(m_network, oldest)->mac().toString();
            m_seen.remove(dropped);
            // Its follow-up queries were its own while it was listed: heard
            // again, it comes back with all of them.
            forgetQueries(dropped);
            model->setDevice(m_network, oldest, device);
        }
    }
    // The entry that changed: the whole tree would grow with every device
    // and be written again for each reply.
    tcUtilsData::dump(&device);
}

void klManagerProtocolUdp::replyBroadcastingGetVersion(const wnipResponseBroadcasting_GetVersion& rReply,
                                                       const QHostAddress& rSender)
{
    commitBySender(rSender, {QStringLiteral("VersionA"), QStringLiteral("VersionB"), QStringLiteral("VersionC"),
                             QStringLiteral("VersionD")},
                   [&rReply](klDataRuntimeDevice& rDevice) {
                       rDevice.setVersionA(int(rReply.versionA()));
                       rDevice.setVersionB(int(rReply.versionB()));
                       rDevice.setVersionC(int(rReply.versionC()));
                       rDevice.setVersionD(int(rReply.versionD()));
                       return true;
                   });
}

void klManagerProtocolUdp::replyBroadcastingGetModel(const wnipResponseBroadcasting_GetModel& rReply,
                                                     const QHostAddress& rSender)
{
    commitBySender(rSender, {QStringLiteral("VendorId"), QStringLiteral("ProductId"), QStringLiteral("DeviceType")},
                   [&rReply](klDataRuntimeDevice& rDevice) {
                       rDevice.setVendorId(rReply.vendorId());
                       rDevice.setProductId(rReply.productId());
                       rDevice.setDeviceType(QStringLiteral("%1:%2")
                                                     .arg(rReply.vendorId(), 4, 16, QLatin1Char('0'))
                                                     .arg(rReply.productId(), 4, 16, QLatin1Char('0')));
                       return true;
                   });
}

void klManagerProtocolUdp::replyBroadcastingGetModelName(const wnipResponseBroadcasting_GetModelName& rReply,
                                                         const QHostAddress& rSender)
{
    commitBySender(rSender, {QStringLiteral("ModelName")}, [&rReply](klDataRuntimeDevice& rDevice) {
        rDevice.setModelName(boundedText(rReply.modelName()));
        return true;
    });
}

void klManagerProtocolUdp::replyUdpEthernetRequest(const wnipResponseUdp_EthernetRequest& rReply,
                                                   const QHostAddress& rSender)
{
    // Committed even when the count is unchanged: the device's item re-reads
    // the program control's state with it, which the check has just changed.
    commitBySender(rSender, {}, [&rReply, &rSender](klDataRuntimeDevice& rDevice) {
        rDevice.setOccupiedCount(othersCount(rReply.occupiedCount(), rSender));
        return true;
    });
    emit signalUdpEthernetRequestFinished(rSender);
}

void klManagerProtocolUdp::replyUdpGetPresetCount(const wnipResponseUdp_GetPresetCount& rReply,
                                                  const QHostAddress& rSender)
{
    commitBySender(rSender, {QStringLiteral("PresetsCount"), QStringLiteral("PresetName")},
                   [&rReply](klDataRuntimeDevice& rDevice) {
                       rDevice.setPresetsCount(rReply.presetCount());
                       rDevice.setPresetName(QStringList());
                       return true;
                   });
}

void klManagerProtocolUdp::replyUdpGetPresetName(const wnipResponseUdp_GetPresetName& rReply,
                                                 const QHostAddress& rSender)
{
    commitBySender(rSender, {QStringLiteral("PresetName")}, [&rReply](klDataRuntimeDevice& rDevice) {
        // Duplicated replies must not grow the list past what was asked.
        QStringList names = rDevice.presetName();
        if (names.size() >= qMin(rDevice.presetsCount(), MaxPresetNames))
            return false;
        names.append(boundedText(rReply.presetName()));
        rDevice.setPresetName(names);
        return true;
    });
}

} // namespace Vek
