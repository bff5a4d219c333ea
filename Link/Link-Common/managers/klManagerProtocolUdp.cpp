/*
 * Keeps one network's device list in the runtime model up to date from its devices' datagrams. An
 * Ethernet reply enters a device through place(); askFollowUps() then asks for its model, version
 * and name, and commitBySender() writes the answers back. Most replies carry no MAC, so where
 * several devices claim one address, m_asked tells whose answer arrived: a query there has to be
 * noted before it is sent. m_claims and m_addressOf are two directions of one index and change
 * together. Entries are edited as copies under klLockerRuntime and written back whole.
 */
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

// Milliseconds between two queries of one device, shared by all instances. The waits below read
// this variable, not the constant it starts from.
int klManagerProtocolUdp::s_requeryInterval = klManagerProtocolUdp::RequeryInterval;
// Datagrams a second. budgetWait() divides by it, so it has to stay above zero.
int klManagerProtocolUdp::s_queryRate = klManagerProtocolUdp::MaxQueryRate;

klManagerProtocolUdp::klManagerProtocolUdp(QObject* pParent) : wnipManagerProtocolUdp(pParent) {}

klManagerProtocolUdp::~klManagerProtocolUdp() = default;

// Only the number changes: turns, claims and waiting replies gathered so far stay until
// clearQueryTurns().
void klManagerProtocolUdp::setNetwork(int iNetwork)
{
    m_network = iNetwork;
}

int klManagerProtocolUdp::network() const
{
    return m_network;
}

// Returns 0 when the datagrams may go out now, otherwise the milliseconds until the budget covers
// them. Nothing is taken here: the caller subtracts what it sends. With a rate of 200 and a budget
// of 0.5, three datagrams lack 2.5, which is 12.5 ms, rounded up to 13.
int klManagerProtocolUdp::budgetWait(int iDatagrams)
{
    if (m_queryBudgetClock.isValid()) {
        // Restarted at each look: what passes in between only lowers the
        // budget, never raises it.
        const qint64 elapsed = m_queryBudgetClock.nsecsElapsed();
        m_queryBudgetClock.start();
        // Nanoseconds become seconds: 50 ms at a rate of 200 add 10 datagrams. The cap keeps a
        // long pause from saving up a larger burst. It has to be at least 3, the size of a full
        // query, or such a query would wait forever.
        m_queryBudget = qMin<double>(MaxQueryBurst, m_queryBudget + elapsed * 1e-9 * s_queryRate);
    } else {
        // On the first look no time has been measured yet, so the budget keeps its starting value.
        m_queryBudgetClock.start();
    }
    if (m_queryBudget >= iDatagrams)
        return 0;
    // At least 1, since 0 tells the caller to send.
    return qMax(1, int(std::ceil((iDatagrams - m_queryBudget) * 1000.0 / s_queryRate)));
}

// One record per address, the latest query replacing the one before. deviceOfSender() credits
// replies from a shared address to this MAC, and askFollowUps() holds back the other devices there
// while the clock is fresh.
void klManagerProtocolUdp::noteAsked(const QHostAddress& rHost, const QString& rMac)
{
    Asked& asked = m_asked[rHost.toIPv4Address()];
    asked.mac = rMac;
    asked.at.start();
}

// One pass over the list: picks the devices without a type whose turn has come, sends their
// queries as far as the budget goes, then gives the places of silent devices to waiting ones.
// Returns the milliseconds until the soonest noted turn, or -1 without a socket, a network or such
// a turn.
int klManagerProtocolUdp::askFollowUps()
{
    if (!hasSocket())
        return -1;
    struct Query
    {
        tcMacAddress mac;
        QString key;
        QHostAddress host;
        bool versionKnown;
        bool nameKnown;
    };
    // Sent in this order, so devices never asked get the budget before repeats do.
    QList<Query> fresh;
    QList<Query> again;
    // Listed devices that never answered, while new ones wait for a place.
    QList<int> silent;
    // The soonest a device's next turn comes; -1 for none.
    int nextTurn = -1;
    // Keeps the smallest wait seen: 400 followed by 150 and 900 leaves 150.
    const auto soon = [&nextTurn](int iWait) { nextTurn = nextTurn < 0 ? iWait : qMin(nextTurn, iWait); };
    const bool repliesWait = pendingCount() > 0;
    {
        // Held only while the list is read. The queries are collected as copies, so sending them
        // needs no lock.
        klLockerRuntime locker;
        const klModelRuntime* model = klLockerRuntime::model();
        const klDataRuntimeNetwork* network = model ? model->network(m_network) : nullptr;
        if (!network)
            return -1;
        const klDataRuntimeSelection* selection = model->selection();
        // The selected device keeps its place even when silent, so that the entry the user has
        // chosen is not swapped for another. A selection on a different network protects nothing
        // here.
        const int selected = selection && selection->network() == m_network ? selection->device() : -1;
        // Taken once: a lookup by index walks the list.
        const QList<tcData*> devices = network->children(QStringLiteral("Device"));
        for (int index = 0; index < devices.size(); ++index) {
            const auto* device = dynamic_cast<const klDataRuntimeDevice*>(devices.at(index));
            if (!device)
                break;
            // The device type is what ends the follow-ups; replyBroadcastingGetModel() sets it.
            if (!device->deviceType().isEmpty())
                continue;
            const tcMacAddress mac = device->mac();
            const QString key = mac.toString();
            const auto turn = m_turns.constFind(key);
            const int count = turn == m_turns.constEnd() ? 0 : turn->count;
            if (count > 0) {
                // With an interval of 1000 ms and a query sent 400 ms ago, 600 remain; a query
                // older than the interval gives 0.
                const int wait = int(qMax<qint64>(0, s_requeryInterval - turn->asked.elapsed()));
                // Out of attempts: it is not asked again until its turn is removed. While others
                // wait for a place, it counts as silent once a full interval has passed since its
                // last query.
                if (count >= MaxQueryAttempts) {
                    // Its last answer had its time.
                    if (!m_waiting.isEmpty() && index != selected) {
                        if (wait == 0)
                            silent.append(index);
                        else
                            soon(wait);
                    }
                    continue;
                }
                if (wait > 0) {
                    soon(wait);
                    continue;
                }
                // Replies waiting to be handled may answer what it was
                // asked: asked again once they are.
                if (repliesWait) {
                    soon(1);
                    continue;
                }
            }
            const QHostAddress host = device->hostAddress();
            const quint32 address = host.toIPv4Address();
            if (isShared(address)) {
                const auto asked = m_asked.constFind(address);
                // Another device was asked at this address less than an interval ago, and its
                // replies could not be told from this one's. commitBySender() invalidates the
                // clock when that device is complete, which ends the wait early.
                if (asked != m_asked.constEnd() && asked->mac != key && asked->at.isValid()) {
                    const int wait = int(qMax<qint64>(0, s_requeryInterval - asked->at.elapsed()));
                    if (wait > 0) {
                        soon(wait);
                        continue;
                    }
                }
            }
            const Query query{mac, key, host, device->value(QStringLiteral("VersionA")).isValid(),
                              device->value(QStringLiteral("ModelName")).isValid()};
            (count == 0 ? fresh : again).append(query);
        }
    }
    // Every device hears every broadcast: the queries of a large network go
    // out as the rate allows, the rest in a later pass.
    QSet<quint32> askedNow;
    // Leaves both loops: without it, a smaller repeat query could overtake a new device that the
    // budget has just turned away.
    bool spent = false;
    for (const QList<Query>* queries : {&fresh, &again}) {
        for (const Query& query : *queries) {
            // A shared address takes one device a pass, since a second query would overwrite the
            // MAC noted for the first before any reply is handled.
            const quint32 address = query.host.toIPv4Address();
            // One of an address's devices a pass.
            if (isShared(address) && askedNow.contains(address)) {
                soon(1);
                continue;
            }
            // The model is always asked, the other two only while missing: one to three datagrams.
            // A known version and a missing name make 2.
            const int datagrams = 1 + !query.versionKnown + !query.nameKnown;
            const int wait = budgetWait(datagrams);
            if (wait > 0) {
                soon(wait);
                spent = true;
                break;
            }
            // Charged before sending, so the next budgetWait() of this pass sees what is left.
            m_queryBudget -= datagrams;
            m_followUpsSent += datagrams;
            Turn& turn = m_turns[query.key];
            turn.asked.start();
            ++turn.count;
            // Noted before the queries leave, so that a reply from a shared address finds its
            // device.
            noteAsked(query.host, query.key);
            askedNow.insert(address);
            slotBroadcastingGetModel(query.mac);
            if (!query.versionKnown)
                slotBroadcastingGetVersion(query.mac);
            if (!query.nameKnown)
                slotBroadcastingGetModelName(query.mac);
            // Its next turn, or the time its last one had.
            soon(s_requeryInterval);
        }
        if (spent)
            break;
    }
    // The places of the silent ones go to the devices waiting longest.
    for (int index : qAsConst(silent)) {
        if (m_waiting.isEmpty())
            break;
        // The longest waiting comes first. Its MAC leaves the set along with it, as the two
        // containers describe the same queue. place() overwrites the entry without moving others,
        // so the indexes still to come in this loop hold.
        const wnipResponseBroadcasting_EthernetRequest reply = m_waiting.takeFirst();
        m_waitingMacs.remove(reply.macAddress().toString());
        place(reply, index);
    }
    return nextTurn;
}

// The key starts with "count ", so these attempts are counted apart from those askFollowUps()
// keeps under the bare MAC.
void klManagerProtocolUdp::askPresetCount(const QHostAddress& rHost, const tcMacAddress& rMac)
{
    if (!hasSocket())
        return;
    // Asked on every change of any device: one request a second at most
    // while the count is missing, a few in all.
    Turn& turn = m_turns[QStringLiteral("count ") + rHost.toString() + QLatin1Char(' ') + rMac.toString()];
    // A turn whose clock never started is due at once. After the last attempt nothing more is sent
    // until clearQueryTurns().
    if (turn.count >= MaxQueryAttempts || (turn.asked.isValid() && turn.asked.elapsed() < s_requeryInterval))
        return;
    turn.asked.start();
    ++turn.count;
    noteAsked(rHost, rMac.toString());
    slotUdpGetPresetsCount(rHost);
}

// Asks for the names 0 to iCount - 1, so a count of 5 asks 0 to 4, and zero or less asks nothing.
// The cap bounds the requests that a large reported count can cause.
void klManagerProtocolUdp::askPresetNames(const QHostAddress& rHost, const tcMacAddress& rMac, int iCount)
{
    if (!hasSocket())
        return;
    noteAsked(rHost, rMac.toString());
    for (int index = 0; index < qMin(iCount, MaxPresetNames); ++index)
        slotUdpGetPresetName(rHost, index);
}

// Forgets who was asked, who claims which address and who waits for a place, so that every device
// starts with all its attempts. The send budget and its clock are left alone: clearing does not
// buy a new burst.
void klManagerProtocolUdp::clearQueryTurns()
{
    m_turns.clear();
    // Kept, a flood's entries would pin the pages of the heap it used.
    m_turns.squeeze();
    m_claims = {};
    m_addressOf = {};
    m_asked = {};
    m_waiting = {};
    m_waitingMacs = {};
    m_conflicts = {};
    m_warnedFull = false;
}

QString klManagerProtocolUdp::boundedText(const QString& rText)
{
    if (rText.size() <= MaxTextLength)
        return rText;
    // The cut may fall between the two halves of a surrogate pair. The lone first half is then
    // dropped, which leaves the text one unit shorter than the limit.
    QString text = rText.left(MaxTextLength);
    if (text.at(text.size() - 1).isHighSurrogate())
        text.chop(1);
    return text;
}

// The connections held by others: 3 reported with our program running give 2. A device may report
// 0 before it has counted our program, hence the floor at zero.
int klManagerProtocolUdp::othersCount(int iOccupied, const QHostAddress& rAddress)
{
    // Our own configuration program holds one of the device's connections.
    const klManagerProcessControl* control = klTrackerManagers::instance()->findManagerProcessControl();
    if (control && control->hasProgram(rAddress))
        return qMax(0, iOccupied - 1);
    return iOccupied;
}

// Index of the device a reply without a MAC belongs to, or -1. An address with a single claimant
// is looked up directly.
int klManagerProtocolUdp::deviceOfSender(const QHostAddress& rSender) const
{
    const quint32 address = rSender.toIPv4Address();
    if (!isShared(address))
        return klModelRuntime::findDeviceByAddress(m_network, rSender);
    // The replies carry no MAC: the device asked there is the one that
    // answers. None asked, the reply is nobody's for sure.
    const auto asked = m_asked.constFind(address);
    if (asked == m_asked.constEnd())
        return -1;
    const int index = klModelRuntime::findDeviceByMac(m_network, tcMacAddress(asked->mac));
    // The device may have moved since it was asked; it then no longer answers from this address,
    // and the reply is dropped.
    return index >= 0 && m_addressOf.value(asked->mac) == address ? index : -1;
}

// Applies rEdit to a copy of the device and stores it if one of rKeys differs, or in any case when
// rKeys is empty. A negative iIndex means the device is found by its sender. False means no device
// was found; an edit that declines or changes nothing still returns true.
bool klManagerProtocolUdp::commitBySender(const QHostAddress& rSender, const QStringList& rKeys,
                                          const std::function<bool(klDataRuntimeDevice&)>& rEdit, int iIndex)
{
    const int index = iIndex >= 0 ? iIndex : deviceOfSender(rSender);
    if (index < 0)
        return false;
    klLockerRuntime locker;
    klModelRuntime* model = klLockerRuntime::model();
    const klDataRuntimeDevice* device = model ? model->device(m_network, index) : nullptr;
    if (!device)
        return false;
    klDataRuntimeDevice copy(*device);
    // The edit runs with the lock held, and returning false discards the copy.
    if (!rEdit(copy))
        return true;
    // Complete, the device asked at a shared address makes room for the
    // next one there.
    const quint32 address = rSender.toIPv4Address();
    if (isShared(address) && !copy.deviceType().isEmpty() && copy.value(QStringLiteral("VersionA")).isValid()
        && copy.value(QStringLiteral("ModelName")).isValid()) {
        const auto asked = m_asked.find(address);
        // Only the device noted there may end its turn: the clock may already belong to the next
        // one.
        if (asked != m_asked.end() && asked->mac == copy.mac().toString())
            asked->at.invalidate();
    }
    if (rKeys.isEmpty()) {
        model->setDevice(m_network, index, copy);
        return true;
    }
    for (const QString& key : rKeys) {
        // One write carries the whole copy, so the first difference is enough. A repeated version
        // reply with the same four numbers writes nothing. A field changed outside rKeys is not
        // stored on its own account.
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
    // A known MAC is updated even when the list is full; only new devices meet the limit.
    const int index = klModelRuntime::findDeviceByMac(m_network, rReply.macAddress());
    if (index < 0) {
        int count = 0;
        {
            klLockerRuntime locker;
            const klModelRuntime* model = klLockerRuntime::model();
            if (!model || !model->network(m_network))
                return;
            count = model->deviceCount(m_network);
        }
        if (count >= MaxDevices) {
            // A full list keeps its devices: the new one waits for the
            // place of one that never answers, at no cost to the others.
            if (!m_warnedFull) {
                m_warnedFull = true;
                TC_WARNING() << "More than" << MaxDevices << "devices answer on network" << m_network
                             << ": the list keeps those it holds, and gives the places of devices that do not"
                                " answer to the others";
            }
            const QString mac = rReply.macAddress().toString();
            // The queue has its own limit, and a device that repeats its reply keeps its one entry
            // and its position.
            if (m_waiting.size() < MaxDevices && !m_waitingMacs.contains(mac)) {
                m_waitingMacs.insert(mac);
                m_waiting.append(rReply);
            }
            return;
        }
    }
    place(rReply, index);
}

// Stores a reply in one of three ways: a negative index appends a device, an index holding the
// same MAC updates it, and an index holding another MAC replaces that device. An index that no
// longer exists changes nothing.
void klManagerProtocolUdp::place(const wnipResponseBroadcasting_EthernetRequest& rReply, int iIndex)
{
    const QString mac = rReply.macAddress().toString();
    QString dropped;
    {
        klLockerRuntime locker;
        klModelRuntime* model = klLockerRuntime::model();
        if (!model || !model->network(m_network))
            return;
        const klDataRuntimeDevice* found = iIndex >= 0 ? model->device(m_network, iIndex) : nullptr;
        if (iIndex >= 0 && !found)
            return;
        const bool own = found && found->mac() == rReply.macAddress();
        if (found && !own)
            dropped = found->mac().toString();
        // An update starts from the stored device and so keeps its version, model and presets. A
        // replacement starts blank, or it would inherit those of the device it drops.
        klDataRuntimeDevice device = own ? klDataRuntimeDevice(*found) : klDataRuntimeDevice();
        if (!own)
            device.setMac(rReply.macAddress());
        device.setHostAddress(rReply.hostAddress());
        device.setHostMask(rReply.hostMask());
        device.setGateway(rReply.gateway());
        device.setDns1(rReply.dns1());
        device.setDns2(rReply.dns2());
        device.setDhcpName(rReply.dhcpName());
        device.setDhcpEnabled(rReply.dhcpEnabled());
        device.setOccupiedCount(othersCount(rReply.occupiedCount(), rReply.hostAddress()));
        // Addresses whose devices are no longer shared, or newly shared.
        QList<quint32> changed;
        // Takes a MAC out of both maps and removes an address nobody claims any more. Falling from
        // two claims to one ends the sharing, so the address is noted for the device that remains.
        const auto unclaim = [this, &changed](const QString& rMac) {
            const auto at = m_addressOf.constFind(rMac);
            if (at == m_addressOf.constEnd())
                return;
            const quint32 address = *at;
            m_addressOf.erase(at);
            QStringList& claims = m_claims[address];
            claims.removeAll(rMac);
            if (claims.size() == 1)
                changed.append(address);
            if (claims.isEmpty())
                m_claims.remove(address);
        };
        if (!dropped.isEmpty()) {
            // Its queries were its own: heard again after a refresh, it
            // comes back with all of them.
            m_turns.remove(dropped);
            unclaim(dropped);
        }
        const quint32 address = rReply.hostAddress().toIPv4Address();
        // An unknown MAC yields the default, equals the address and has nothing to give up. A
        // device that moved from address A to B leaves A here and claims B below.
        if (m_addressOf.value(mac, address) != address)
            unclaim(mac);
        if (!m_addressOf.contains(mac)) {
            QStringList& claims = m_claims[address];
            claims.append(mac);
            // Only the step from one claim to two changes the state of the others; a third
            // claimant finds them marked already.
            if (claims.size() == 2)
                changed.append(address);
            m_addressOf.insert(mac, address);
        }
        // Read after the claims are updated, so the new entry is stored with the right mark.
        device.setAddressShared(isShared(address));
        // One warning per MAC until clearQueryTurns(), however often the device replies.
        if (device.addressShared() && m_conflicts.size() < MaxDevices && !m_conflicts.contains(mac)) {
            m_conflicts.insert(mac);
            TC_WARNING() << "Address conflict on network" << m_network << ": the devices"
                         << m_claims.value(address).join(QStringLiteral(", ")) << "claim"
                         << rReply.hostAddress().toString() << "; each is listed, the address shared";
        }
        if (found)
            model->setDevice(m_network, iIndex, device);
        else
            model->insertDevice(m_network, model->deviceCount(m_network), device);
        // The entry that changed: the whole tree would grow with every
        // device and be written again for each reply.
        tcUtilsData::dump(&device);
        // Comes after the device is stored, because markShared() finds devices through the model.
        // When a second device claims an address, this marks the first; the new one already
        // carries the mark and is skipped.
        for (quint32 each : qAsConst(changed))
            markShared(each);
    }
}

// Brings the mark of each claimant in line with the current claims, in both directions. place()
// calls this with its own locker still held, so the one taken here nests inside it.
void klManagerProtocolUdp::markShared(quint32 iAddress)
{
    const bool shared = isShared(iAddress);
    // Each device of the address, by MAC: the index knows them.
    for (const QString& mac : m_claims.value(iAddress)) {
        const int index = klModelRuntime::findDeviceByMac(m_network, tcMacAddress(mac));
        klLockerRuntime locker;
        klModelRuntime* model = klLockerRuntime::model();
        const klDataRuntimeDevice* device = index >= 0 && model ? model->device(m_network, index) : nullptr;
        // Devices that already have the right mark are not written again.
        if (!device || device->addressShared() == shared)
            continue;
        klDataRuntimeDevice copy(*device);
        copy.setAddressShared(shared);
        model->setDevice(m_network, index, copy);
    }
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
                       // Vendor and product become four hex digits each, padded with zeros: 0x1a
                       // and 0x2b3 give "001a:02b3". The text is never empty, which is what stops
                       // askFollowUps() from asking again.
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
    // The reply names its MAC: the device of that MAC at the address.
    int index = klModelRuntime::findDeviceByMac(m_network, rReply.macAddress());
    // The MAC is on record at another address than the sender's. The device is then looked up by
    // the sender instead.
    if (index >= 0 && m_addressOf.contains(rReply.macAddress().toString())
        && m_addressOf.value(rReply.macAddress().toString()) != rSender.toIPv4Address())
        index = -1;
    // Committed even when the count is unchanged: the device's item re-reads
    // the program control's state with it, which the check has just changed.
    commitBySender(
            rSender, {},
            [&rReply, &rSender](klDataRuntimeDevice& rDevice) {
                rDevice.setOccupiedCount(othersCount(rReply.occupiedCount(), rSender));
                return true;
            },
            index);
    // Emitted after the commit, so receivers find the new count in the model, and also when no
    // listed device matched.
    emit signalUdpEthernetRequestAnswered(rSender, rReply.macAddress());
    emit signalUdpEthernetRequestFinished(rSender);
}

void klManagerProtocolUdp::replyUdpGetPresetCount(const wnipResponseUdp_GetPresetCount& rReply,
                                                  const QHostAddress& rSender)
{
    commitBySender(rSender, {QStringLiteral("PresetsCount"), QStringLiteral("PresetName")},
                   [&rReply](klDataRuntimeDevice& rDevice) {
                       rDevice.setPresetsCount(rReply.presetCount());
                       // The names belong to the count they were asked for. Emptying them lets the
                       // new ones fill the list from the start, even when the same count is
                       // reported again.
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
        // With a count of 3, a fourth name is refused and nothing is written. The limit matches
        // the one askPresetNames() puts on its requests.
        if (names.size() >= qMin(rDevice.presetsCount(), MaxPresetNames))
            return false;
        names.append(boundedText(rReply.presetName()));
        rDevice.setPresetName(names);
        return true;
    });
}

} // namespace Vek
