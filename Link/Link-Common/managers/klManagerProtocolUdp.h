#pragma once

#include "wnip/managers/wnipManagerProtocolUdp.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QStringList>

#include <functional>

namespace Vek {

class klDataRuntimeDevice;

// The discovery protocol on one host network: the replies of the devices on
// that network fill in their entries of the runtime model.
class klManagerProtocolUdp : public wnipManagerProtocolUdp
{
    Q_OBJECT
public:
    // The window shows four preset names; no more are asked for or kept.
    static constexpr int MaxPresetNames = 4;
    // A device without a type is asked for its model at most this often.
    static constexpr int RequeryInterval = 1000;
    // Devices a network lists at most: replies of further new devices are
    // dropped, so that made-up addresses cannot grow the list without bound.
    static constexpr int MaxDevices = 256;

    explicit klManagerProtocolUdp(QObject* pParent = nullptr);
    ~klManagerProtocolUdp() override;

    void setNetwork(int iNetwork);
    int network() const;

    // True when the device with this MAC may be asked for its model now, and
    // then notes the time of asking.
    bool takeQueryTurn(const QString& rMac);
    // A refresh starts the devices afresh: each may be asked at once again.
    void clearQueryTurns();

signals:
    void signalUdpEthernetRequestFinished(QHostAddress rAddress);

protected:
    void replyBroadcastingEthernetRequest(const wnipResponseBroadcasting_EthernetRequest& rReply,
                                          const QHostAddress& rSender) override;
    void replyBroadcastingGetVersion(const wnipResponseBroadcasting_GetVersion& rReply,
                                     const QHostAddress& rSender) override;
    void replyBroadcastingGetModel(const wnipResponseBroadcasting_GetModel& rReply,
                                   const QHostAddress& rSender) override;
    void replyBroadcastingGetModelName(const wnipResponseBroadcasting_GetModelName& rReply,
                                       const QHostAddress& rSender) override;
    void replyUdpEthernetRequest(const wnipResponseUdp_EthernetRequest& rReply, const QHostAddress& rSender) override;
    void replyUdpGetPresetCount(const wnipResponseUdp_GetPresetCount& rReply, const QHostAddress& rSender) override;
    void replyUdpGetPresetName(const wnipResponseUdp_GetPresetName& rReply, const QHostAddress& rSender) override;

private:
    // Finds the sender's device, lets rEdit change a copy and commits the
    // copy only when one of rKeys changed: an unchanged commit would raise a
    // device signal and with it another round of queries. False when the
    // sender is no device of this network.
    bool commitBySender(const QHostAddress& rSender, const QStringList& rKeys,
                        const std::function<bool(klDataRuntimeDevice&)>& rEdit);

    int m_network = -1;
    QHash<QString, QElapsedTimer> m_queried;
};

} // namespace Vek
