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
    // A query that goes unanswered is sent again at most this often.
    static constexpr int RequeryInterval = 1000;

    explicit klManagerProtocolUdp(QObject* pParent = nullptr);
    ~klManagerProtocolUdp() override;

    void setNetwork(int iNetwork);
    int network() const;

    // True when the query named by rKey (a device and what it is asked
    // for) may be sent now, and then notes the time of asking.
    bool takeQueryTurn(const QString& rKey);
    // How often the query named by rKey was sent since the last refresh.
    int queryCount(const QString& rKey) const;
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
    QHash<QString, int> m_queryCounts;
};

} // namespace Vek
