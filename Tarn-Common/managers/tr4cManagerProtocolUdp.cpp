#include "Tarn-Common/managers/tr4cManagerProtocolUdp.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "common/utils/tcLog.h"
#include "wnip/telegrams/wnipResponse_EthernetRequest.h"

namespace Vek {

tr4cManagerProtocolUdp::tr4cManagerProtocolUdp(QObject* pParent)
    : wnipManagerProtocolUdp(pParent)
{
}

tr4cManagerProtocolUdp::~tr4cManagerProtocolUdp() = default;

void tr4cManagerProtocolUdp::replyUdpEthernetRequest(const wnipResponseUdp_EthernetRequest& rReply,
                                                     const QHostAddress& rSender)
{
    // A reply without the DHCP byte says nothing about it; reading it as
    // "off" would overwrite what the device really has.
    if (rReply.parameters().isEmpty()) {
        TC_WARNING() << "Network settings from" << rSender.toString() << "without the DHCP byte ignored";
        return;
    }
    const bool dhcp = rReply.dhcpEnabled();

    tr4cModelBackend* model = nullptr;
    tr4cDataBackendDevice* device = nullptr;
    {
        tr4cLockerBackend locker;
        model = tr4cLockerBackend::model();
        if (!model)
            return;
        device = model->device();
    }
    if (!device)
        return;
    device->setDhcpEnabled(dhcp);
    model->commit(*device);
}

} // namespace Vek
