/*
 * Copies the DHCP flag of a device's network-settings reply into the device item of the backend
 * model. A reply with no parameters is logged and dropped before the model is touched.
 */
#include "Tarn-Common/managers/tr4cManagerProtocolUdp.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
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
    // Taken out of the reply first, so the lambda below captures a plain bool and needs nothing
    // from rReply.
    const bool dhcp = rReply.dhcpEnabled();

    // The first lambda picks the item to edit; the second sets the flag and only then commits, so
    // the commit carries the new value.
    tr4cUtilsModel::edit<tr4cLockerBackend>([](tr4cModelBackend& m) { return m.device(); },
                                            [dhcp](tr4cModelBackend& m, tr4cDataBackendDevice& rItem) {
                                                rItem.setDhcpEnabled(dhcp);
                                                m.commit(rItem);
                                            });
}

} // namespace Vek
