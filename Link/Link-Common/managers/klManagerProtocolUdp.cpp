#include "Link/Link-Common/managers/klManagerProtocolUdp.h"

#include "Link/Link-Common/data/klDataRuntimeDevice.h"
#include "Link/Link-Common/managers/klLockerRuntime.h"
#include "Link/Link-Common/models/klModelRuntime.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcUtilsData.h"
#include "wnip/telegrams/wnipResponseBroadcasting_GetModel.h"
#include "wnip/telegrams/wnipResponseBroadcasting_GetModelName.h"
#include "wnip/telegrams/wnipResponseBroadcasting_GetVersion.h"
#include "wnip/telegrams/wnipResponseUdp_GetPresetCount.h"
#include "wnip/telegrams/wnipResponseUdp_GetPresetName.h"

namespace Vek {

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

bool klManagerProtocolUdp::takeQueryTurn(const QString& rMac)
{
    QElapsedTimer& timer = m_queried[rMac];
    if (timer.isValid() && timer.elapsed() < RequeryInterval)
        return false;
    timer.start();
    return true;
}

void klManagerProtocolUdp::clearQueryTurns()
{
    m_queried.clear();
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
    klLockerRuntime locker;
    klModelRuntime* model = klLockerRuntime::model();
    if (!model || !model->network(m_network))
        return;
    const klDataRuntimeDevice* found = model->device(m_network, index);
    if (!found && model->deviceCount(m_network) >= MaxDevices) {
        TC_WARNING() << "device list full, reply of" << rReply.macAddress().toString() << "dropped";
        return;
    }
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
    device.setOccupiedCount(rReply.occupiedCount());
    if (found)
        model->setDevice(m_network, index, device);
    else
        model->insertDevice(m_network, model->deviceCount(m_network), device);
    tcUtilsData::dump(model->root());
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
        rDevice.setModelName(rReply.modelName());
        return true;
    });
}

void klManagerProtocolUdp::replyUdpEthernetRequest(const wnipResponseUdp_EthernetRequest& rReply,
                                                   const QHostAddress& rSender)
{
    // The occupancy check waits for the signal even when the count is the
    // same as before, so the count is committed only on a change but the
    // signal always goes out.
    commitBySender(rSender, {QStringLiteral("OccupiedCount")}, [&rReply](klDataRuntimeDevice& rDevice) {
        rDevice.setOccupiedCount(rReply.occupiedCount());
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
        names.append(rReply.presetName());
        rDevice.setPresetName(names);
        return true;
    });
}

} // namespace Vek
