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
    // Devices kept per network. A full list keeps the devices it holds; a
    // new one waits (MaxDevices of them at most) for the place of a listed
    // device that never answered its follow-up queries.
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

    // The follow-up queries, all their bookkeeping here: asks the devices
    // of the network that have no type yet for model, versions and model
    // name, as far as their turns and the rate allow. A device is asked at
    // most MaxQueryAttempts times, RequeryInterval apart; devices never
    // asked go first; a device asked before waits while replies wait to be
    // handled (they may answer it). Of devices sharing an address one is
    // asked at a time, so that the replies, which carry no MAC, are its
    // own. A full list gives the place of a device that never answered to
    // a device waiting for one. Milliseconds until the next query is due,
    // -1 for none.
    int askFollowUps();
    // The preset count (at most once a RequeryInterval) and the names of
    // the device with the MAC at the address.
    void askPresetCount(const QHostAddress& rHost, const tcMacAddress& rMac);
    void askPresetNames(const QHostAddress& rHost, const tcMacAddress& rMac, int iCount);
    // Follow-up datagrams sent since the manager was made.
    qint64 followUpsSent() const { return m_followUpsSent; }
    // A refresh starts the devices afresh: each may be asked at once again,
    // and the removed devices, and those waiting for a place, are
    // forgotten. The rate's budget stays as it is.
    void clearQueryTurns();
    // How many devices are remembered as listed by their replies.
    int seenCount() const { return m_addressOf.size(); }
    // New devices waiting for a place in a full list.
    int waitingCount() const { return m_waiting.size(); }

signals:
    void signalUdpEthernetRequestFinished(QHostAddress rAddress);
    // The same reply with the MAC it names: of devices sharing an address,
    // the one that answered.
    void signalUdpEthernetRequestAnswered(QHostAddress rAddress, Vek::tcMacAddress rMac);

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
    // The device a reply from the sender is about: the one at that address,
    // or, where several share it, the one asked last there; -1 for none.
    int deviceOfSender(const QHostAddress& rSender) const;
    // Finds the reply's device, lets rEdit change a copy and commits the
    // copy only when one of rKeys changed (always when rKeys is empty): an
    // unchanged commit would raise a device signal and with it another round
    // of queries. False when the sender is no device of this network.
    bool commitBySender(const QHostAddress& rSender, const QStringList& rKeys,
                        const std::function<bool(klDataRuntimeDevice&)>& rEdit, int iIndex = -1);

    // Enters the reply's device at iIndex (its own entry, or one it
    // replaces), or appends it for -1.
    void place(const wnipResponseBroadcasting_EthernetRequest& rReply, int iIndex);
    // Notes the address the MAC claims (none for a null one) and marks the
    // devices of each address whose sharing changed.
    void claim(const QString& rMac, quint32 iAddress);
    void markShared(quint32 iAddress);
    bool isShared(quint32 iAddress) const { return m_claims.value(iAddress).size() > 1; }
    // Rate and turns of the follow-up queries.
    int budgetWait(int iDatagrams);
    // Where the sender is shared: notes who was asked there.
    void noteAsked(const QHostAddress& rHost, const QString& rMac);

    int m_network = -1;
    // Each query's turns since the last refresh, by its key (the device's
    // MAC for the follow-ups).
    struct Turn
    {
        QElapsedTimer asked;
        int count = 0;
    };
    QHash<QString, Turn> m_turns;
    // The MACs that claim each address, and the address of each MAC, as
    // their replies said.
    QHash<quint32, QStringList> m_claims;
    QHash<QString, quint32> m_addressOf;
    // Who was asked last at an address, and when.
    struct Asked
    {
        QString mac;
        QElapsedTimer at;
    };
    QHash<quint32, Asked> m_asked;
    // Replies of new devices while the list was full, oldest first, by MAC.
    QList<wnipResponseBroadcasting_EthernetRequest> m_waiting;
    QSet<QString> m_waitingMacs;
    bool m_warnedFull = false;
    // MACs told of as sharing an address since the last refresh; at most
    // MaxDevices, then the rest go untold.
    QSet<QString> m_conflicts;
    // Follow-up datagrams that may go out now, refilled at the query rate.
    double m_queryBudget = MaxQueryBurst;
    QElapsedTimer m_queryBudgetClock;
    qint64 m_followUpsSent = 0;

    static int s_requeryInterval;
    static int s_queryRate;
};

} // namespace Vek
