#pragma once

#include "wnip/managers/wnipManagerProtocolUdp.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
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
    // A query that goes unanswered is sent again at most this often, and
    // at most this many times in all until the next refresh.
    static constexpr int RequeryInterval = 1000;
    static constexpr int MaxQueryAttempts = 3;
    // The follow-up queries of a network go out at most at this rate, in
    // datagrams a second, in bursts of at most MaxQueryBurst: whatever
    // the number of devices, a second carries fewer than 1000 of them
    // (the network may carry video).
    static constexpr int MaxQueryRate = 900;
    static constexpr int MaxQueryBurst = 48;
    // Characters kept of a text a device reports (model name, preset name).
    static constexpr int MaxTextLength = 64;
    // Devices kept per network: a flood of new MAC addresses replaces the
    // devices heard from longest ago.
    static constexpr int MaxDevices = 1024;

    // The text cut to MaxTextLength characters, never inside a pair.
    static QString boundedText(const QString& rText);

    explicit klManagerProtocolUdp(QObject* pParent = nullptr);
    ~klManagerProtocolUdp() override;

    void setNetwork(int iNetwork);
    int network() const;

    // Test-only: shorter intervals and a higher rate than the real ones.
    static int requeryInterval() { return s_requeryInterval; }
    static void setRequeryInterval(int iMilliseconds) { s_requeryInterval = iMilliseconds; }
    static int queryRate() { return s_queryRate; }
    static void setQueryRate(int iDatagramsPerSecond) { s_queryRate = iDatagramsPerSecond; }

    // Milliseconds until the query named by rKey (a device and what it is
    // asked for) may be sent: 0 now, -1 never again before a refresh.
    int queryTurnWait(const QString& rKey) const;
    // True when the query named by rKey may be sent now, and then notes
    // the time of asking.
    bool takeQueryTurn(const QString& rKey);
    // Milliseconds until iDatagrams follow-up queries fit the rate; 0 now.
    int queryBudgetWait(int iDatagrams);
    // Notes that iDatagrams follow-up queries were sent.
    void spendQueryBudget(int iDatagrams);
    // How often the query named by rKey was sent since the last refresh.
    int queryCount(const QString& rKey) const;
    // The query named by rKey may be sent again as often as at first.
    void forgetQueries(const QString& rKey);
    // A refresh starts the devices afresh: each may be asked at once again,
    // and the removed devices are no longer remembered as heard from. The
    // rate's budget stays as it is.
    void clearQueryTurns();
    // How many devices are remembered as heard from.
    int seenCount() const { return m_seen.size(); }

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
    // The device's occupied count without our own configuration program.
    static int othersCount(int iOccupied, const QHostAddress& rAddress);
    // Finds the sender's device, lets rEdit change a copy and commits the
    // copy only when one of rKeys changed (always when rKeys is empty): an
    // unchanged commit would raise a device signal and with it another round
    // of queries. False when the sender is no device of this network.
    bool commitBySender(const QHostAddress& rSender, const QStringList& rKeys,
                        const std::function<bool(klDataRuntimeDevice&)>& rEdit);

    // Notes that the device with the MAC was heard from now.
    void noteSeen(const QString& rMac);
    // The index of the device heard from longest ago, never the selected
    // one; -1 when there is none.
    int leastRecentlySeen() const;

    int m_network = -1;
    QHash<QString, QElapsedTimer> m_queried;
    // When each device was last heard from, by MAC, as a running number.
    QHash<QString, quint64> m_seen;
    quint64 m_seenCount = 0;
    bool m_warnedFull = false;
    // MACs told of as claiming a listed device's address since the last
    // refresh; at most MaxDevices, then the rest go untold.
    QSet<QString> m_conflicts;
    QHash<QString, int> m_queryCounts;
    // Follow-up datagrams that may go out now, refilled at the query rate.
    double m_queryBudget = MaxQueryBurst;
    QElapsedTimer m_queryBudgetClock;

    static int s_requeryInterval;
    static int s_queryRate;
};

} // namespace Vek
