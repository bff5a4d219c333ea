/*
 * Keeps networks, their devices and one selection in a tree under m_root, and turns changes of
 * that tree into Qt signals through one observer per element name. Devices can also be found by
 * address or MAC through m_indices, which findDeviceByValue builds on demand, insertDevice and
 * setDevice keep in step through updateIndices, and releaseIndices drops. Those lookups write to
 * the mutable indices although they are const, so even a read needs the runtime lock. The static
 * finders take the lock themselves; the other methods leave it to the caller.
 */
#include "Link/Link-Common/models/klModelRuntime.h"

#include "Link/Link-Common/managers/klLockerRuntime.h"
#include "common/observers/tcObserverDataSignal.h"
#include "common/utils/tcPointerChecker.h"

namespace Vek {

namespace {

// The root value through which the root's child handler, a plain function,
// finds the model.
const QString ModelKey = QStringLiteral("_model_");

// One signal observer: the element name it watches and the signal it drives.
struct ObserverRow
{
    const char* elementName;
    // Pointers to members let one loop in the constructor fill three different fields and connect
    // three different signals.
    QPointer<tcObserverDataSignal> klModelRuntime::*observer;
    void (klModelRuntime::*signal)();
};

const QString DeviceName = QStringLiteral("Device");
// The two values a device can be looked up by; each is also the second half of a key in m_indices.
const QString AddressKey = QStringLiteral("HostAddress");
const QString MacKey = QStringLiteral("Mac");

} // namespace

klModelRuntime::klModelRuntime(QObject* parent) : tcAbstractModelData(parent)
{
    setRoot(&m_root);
    // The selection goes in before the observers are attached, so its creation drives none of the
    // signals.
    m_root.appendChild(klDataRuntimeSelection());

    const ObserverRow rows[] = {
        {"Device", &klModelRuntime::m_observerDevice, &klModelRuntime::signalNotifyDevice},
        {"Network", &klModelRuntime::m_observerNetwork, &klModelRuntime::signalNotifyNetwork},
        {"Selection", &klModelRuntime::m_observerSelection, &klModelRuntime::signalNotifySelection},
    };
    for (const ObserverRow& row : rows) {
        QPointer<tcObserverDataSignal>& observer = this->*row.observer;
        observer = new tcObserverDataSignal({QString::fromLatin1(row.elementName)}, this);
        tcPointerChecker::checkPointer(this, observer.data());
        connect(observer.data(), &tcObserverDataSignal::signalNotify, this, row.signal, Qt::UniqueConnection);
        // Watching the root is not enough for devices, which are children of the networks;
        // networkAppended therefore adds the device observer to the networks as well.
        m_root.addObserver(observer);
    }

    m_root.setChildAppendedHandler(QStringLiteral("Network"), &klModelRuntime::networkAppended);
    m_root.setValue(ModelKey, QVariant::fromValue<QObject*>(this));
}

klModelRuntime::~klModelRuntime() = default;

void klModelRuntime::networkAppended(tcData* node, const QString&)
{
    // Without the model value on the root the cast gives null and no network is watched, so the
    // constructor has to set it before the first network is added.
    auto* model = qobject_cast<klModelRuntime*>(node->value(ModelKey).value<QObject*>());
    if (!model || !model->m_observerDevice)
        return;
    // Every network, old or new, tells of its devices.
    const QList<tcData*> networks = node->children(QStringLiteral("Network"));
    for (tcData* network : networks)
        network->addObserver(model->m_observerDevice);
}

// For network 2 this gives "Network:2/Device", the path of the whole list; device() adds ":5" to
// reach a single device.
QString klModelRuntime::devicePath(int iNetwork)
{
    return QStringLiteral("Network:%1/Device").arg(iNetwork);
}

klDataRuntimeNetwork* klModelRuntime::network(int iNetwork) const
{
    if (iNetwork < 0)
        return nullptr;
    // The cast turns both a path that leads nowhere and a node of another class into null.
    return dynamic_cast<klDataRuntimeNetwork*>(findData(QStringLiteral("Network:%1").arg(iNetwork)));
}

int klModelRuntime::networkCount() const
{
    return childCount(QStringLiteral("Network"));
}

int klModelRuntime::findNetwork(const FilterList& filters, int iFrom) const
{
    return childIndex(QStringLiteral("Network"), filters, iFrom);
}

void klModelRuntime::insertNetwork(int iIndex, const klDataRuntimeNetwork& network)
{
    m_root.insertChildAt(iIndex, network);
}

klDataRuntimeDevice* klModelRuntime::device(int iNetwork, int iDevice) const
{
    if (iNetwork < 0 || iDevice < 0)
        return nullptr;
    return dynamic_cast<klDataRuntimeDevice*>(findData(devicePath(iNetwork) + QStringLiteral(":%1").arg(iDevice)));
}

int klModelRuntime::deviceCount(int iNetwork) const
{
    if (iNetwork < 0)
        return -1;
    return childCount(devicePath(iNetwork));
}

int klModelRuntime::findDevice(int iNetwork, const FilterList& filters, int iFrom) const
{
    if (iNetwork < 0)
        return -1;
    return childIndex(devicePath(iNetwork), filters, iFrom);
}

bool klModelRuntime::insertDevice(int iNetwork, int iIndex, const klDataRuntimeDevice& device)
{
    klDataRuntimeNetwork* node = network(iNetwork);
    if (!node)
        return false;
    // Taken before the insertion, so that updateIndices can tell whether an index described
    // exactly this list.
    const QList<tcData*> before = node->children(DeviceName);
    if (!node->insertChildAt(iIndex, device))
        return false;
    // The index is clamped to where the device really went: with three devices, -1 becomes 0 and 9
    // becomes 3. The empty text list marks this as an insertion.
    updateIndices(iNetwork, qBound(0, iIndex, before.size()), before, QStringList());
    return true;
}

bool klModelRuntime::setDevice(int iNetwork, int iIndex, const klDataRuntimeDevice& device)
{
    klDataRuntimeNetwork* node = network(iNetwork);
    // An index past the end would append: a commit only ever replaces.
    if (!node || iIndex < 0 || iIndex >= node->children(device.name()).size())
        return false;
    // Read before the commit deletes the old entry.
    const QList<tcData*> before = node->children(DeviceName);
    // The order, address and then MAC, must match the loop over the keys in updateIndices, which
    // picks the old text by position.
    const QStringList oldTexts = {indexText(before.at(iIndex)->value(AddressKey)),
                                  indexText(before.at(iIndex)->value(MacKey))};
    node->setChildAt(iIndex, device);
    updateIndices(iNetwork, iIndex, before, oldTexts);
    return true;
}

// The text under which a value is indexed. An unset address and a value of any other type give an
// empty text, which is never put into an index.
QString klModelRuntime::indexText(const QVariant& rValue)
{
    if (rValue.userType() == qMetaTypeId<QHostAddress>())
        return rValue.value<QHostAddress>().toString();
    if (rValue.userType() == qMetaTypeId<tcMacAddress>())
        return rValue.value<tcMacAddress>().toString();
    return QString();
}

// Looks the text up in a hash that is made on the first call and reused while the network's device
// list stays the same. If devices 1 and 3 share an address, the build stores 3 and then overwrites
// it with 1, so 1 is returned.
int klModelRuntime::findDeviceByValue(int iNetwork, const QString& rKey, const QVariant& rValue) const
{
    const klDataRuntimeNetwork* node = network(iNetwork);
    if (!node)
        return -1;
    const QList<tcData*> devices = node->children(DeviceName);
    // The first lookup for this network and key creates an entry here that is not valid yet, which
    // leads to the build below.
    DeviceIndex& index = m_indices[qMakePair(iNetwork, rKey)];
    // Devices changed other than by a commit or an insertion here (a
    // refresh removes them all): the index is made again.
    if (!index.valid || index.devices != devices) {
        index.devices = devices;
        index.first.clear();
        // Inserted from the last: the first device of each value wins.
        for (int i = devices.size() - 1; i >= 0; --i) {
            const QString text = indexText(devices.at(i)->value(rKey));
            if (!text.isEmpty())
                index.first.insert(text, i);
        }
        index.valid = true;
    }
    // An empty text would match nothing, so such a value is answered with -1 at once.
    const QString wanted = indexText(rValue);
    const int found = wanted.isEmpty() ? -1 : index.first.value(wanted, -1);
    // A value written in place, without a commit, is caught here.
    if (found >= 0 && indexText(devices.at(found)->value(rKey)) != wanted) {
        index.valid = false;
        // The second call rebuilds the index from the present values, so its check passes and the
        // recursion ends there.
        return findDeviceByValue(iNetwork, rKey, rValue);
    }
    return found;
}

// Updates an index only where that is cheap and certain; otherwise it is marked invalid and the
// next lookup rebuilds it. The address and MAC indices are treated separately, so a changed MAC
// leaves the address index usable.
void klModelRuntime::updateIndices(int iNetwork, int iIndex, const QList<tcData*>& rOld, const QStringList& rOldTexts)
{
    // A replacement passes two texts, even if both are empty strings, so an empty list can only
    // mean an insertion.
    const bool inserted = rOldTexts.isEmpty();
    int keyIndex = -1;
    const klDataRuntimeNetwork* node = network(iNetwork);
    const QList<tcData*> devices = node ? node->children(DeviceName) : QList<tcData*>();
    for (const QString& key : {AddressKey, MacKey}) {
        ++keyIndex;
        auto it = m_indices.find(qMakePair(iNetwork, key));
        // An index that was never made or is already invalid needs no upkeep.
        if (it == m_indices.end() || !it->valid)
            continue;
        DeviceIndex& index = *it;
        // The index was made from another list than the one before this change, or the position
        // does not exist, so it cannot be carried forward.
        if (index.devices != rOld || iIndex < 0 || iIndex >= devices.size()) {
            index.valid = false;
            continue;
        }
        const QString text = indexText(devices.at(iIndex)->value(key));
        if (inserted) {
            // Only an appended device keeps the indices after it.
            if (iIndex != devices.size() - 1) {
                // Inserting at 1 among three devices moves the old 1 and 2 to 2 and 3, while the
                // hash still holds the old numbers.
                index.valid = false;
                continue;
            }
            // An appended device whose text is already known must not take the entry over, because
            // the earlier device has to win.
            if (!text.isEmpty() && !index.first.contains(text))
                index.first.insert(text, iIndex);
        } else {
            // A changed value may uncover a later device with the old one.
            if (rOldTexts.value(keyIndex) != text) {
                index.valid = false;
                continue;
            }
        }
        // Needed even when no text changed: the list now holds a different node, and with the old
        // list the next lookup would rebuild the index for nothing.
        index.devices = devices;
    }
}

void klModelRuntime::releaseIndices(int iNetwork) const
{
    for (auto it = m_indices.begin(); it != m_indices.end();) {
        // Matches both the address and the MAC index. erase returns the next iterator, so the loop
        // advances only when nothing was removed.
        if (it.key().first == iNetwork)
            it = m_indices.erase(it);
        else
            ++it;
    }
}

int klModelRuntime::indexedCount(int iNetwork) const
{
    int count = 0;
    for (auto it = m_indices.cbegin(); it != m_indices.cend(); ++it) {
        // Counts hash entries and remembered devices together: three devices with different
        // addresses give 3 + 3 = 6 once the address index alone has been built.
        if (it.key().first == iNetwork)
            count += it->first.size() + it->devices.size();
    }
    return count;
}

klDataRuntimeSelection* klModelRuntime::selection() const
{
    return dynamic_cast<klDataRuntimeSelection*>(findData(QStringLiteral("Selection")));
}

void klModelRuntime::setSelection(const klDataRuntimeSelection& selection)
{
    m_root.setChild(selection);
}

int klModelRuntime::findDeviceByAddress(int iNetwork, const QHostAddress& rAddress)
{
    // The local locker lives until the return value has been worked out, so a rebuild of the index
    // also happens under the lock.
    klLockerRuntime locker;
    const klModelRuntime* model = klLockerRuntime::model();
    return model ? model->findDeviceByValue(iNetwork, AddressKey, QVariant::fromValue(rAddress)) : -1;
}

int klModelRuntime::findDeviceByMac(int iNetwork, const tcMacAddress& rMac)
{
    klLockerRuntime locker;
    const klModelRuntime* model = klLockerRuntime::model();
    return model ? model->findDeviceByValue(iNetwork, MacKey, QVariant::fromValue(rMac)) : -1;
}

int klModelRuntime::findNetworkByAddress(const QHostAddress& rAddress)
{
    klLockerRuntime locker;
    const klModelRuntime* model = klLockerRuntime::model();
    // Networks have no index; this is a plain filter search from the first network on.
    return model ? model->findNetwork({{QStringLiteral("Address"), QVariant::fromValue(rAddress)}}, 0) : -1;
}

} // namespace Vek
