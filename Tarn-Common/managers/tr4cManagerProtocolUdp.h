#pragma once

#include "wnip/managers/wnipManagerProtocolUdp.h"

namespace Vek {

// The configuration application's discovery manager: the device's reply to
// the unicast network-settings request sets the backend's DHCP flag.
class tr4cManagerProtocolUdp : public wnipManagerProtocolUdp
{
    Q_OBJECT
public:
    explicit tr4cManagerProtocolUdp(QObject* pParent = nullptr);
    ~tr4cManagerProtocolUdp() override;

protected:
    void replyUdpEthernetRequest(const wnipResponseUdp_EthernetRequest& rReply, const QHostAddress& rSender) override;
};

} // namespace Vek
