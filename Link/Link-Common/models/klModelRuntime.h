#pragma once

#include "Link/Link-Common/data/klDataRuntimeDevice.h"
#include "Link/Link-Common/data/klDataRuntimeNetwork.h"
#include "Link/Link-Common/data/klDataRuntimeSelection.h"
#include "common/models/tcAbstractModelData.h"
#include "common/models/tcDataRuntime.h"

#include <QHash>
#include <QPointer>

namespace Vek {

class tcObserverDataSignal;

// What the device manager knows now: the host networks the user took in
// (Network:0 ..), the devices found on each (Network:i/Device:0 ..) and the
// selection. Look up under klLockerRuntime; edit a copy and commit it.
class klModelRuntime : public tcAbstractModelData
{
    Q_OBJECT
public:
    explicit klModelRuntime(QObject* parent = nullptr);
    ~klModelRuntime() override;

    // Lookups: null or -1 when the path does not resolve; indices from 0.
    klDataRuntimeNetwork* network(int iNetwork) const;
    int networkCount() const;
    int findNetwork(const FilterList& filters, int iFrom) const;
    // Inserts a copy; a negative index puts it first, one past the end last.
    void insertNetwork(int iIndex, const klDataRuntimeNetwork& network);

    klDataRuntimeDevice* device(int iNetwork, int iDevice) const;
    int deviceCount(int iNetwork) const;
    int findDevice(int iNetwork, const FilterList& filters, int iFrom) const;
    // False when the network does not exist.
    bool insertDevice(int iNetwork, int iIndex, const klDataRuntimeDevice& device);
    // The commit of an edited device: replaces the device at the index by a
    // copy. False, and nothing changes, when there is no such device.
    bool setDevice(int iNetwork, int iIndex, const klDataRuntimeDevice& device);

    klDataRuntimeSelection* selection() const;
    void setSelection(const klDataRuntimeSelection& selection);

    // Each takes the runtime locker; -1 also when no model is installed.
    static int findDeviceByAddress(int iNetwork, const QHostAddress& rAddress);
    static int findDeviceByMac(int iNetwork, const tcMacAddress& rMac);
    static int findNetworkByAddress(const QHostAddress& rAddress);
    // Drops the lookup indices of the network's devices, after its devices
    // were removed; the next lookup makes them again.
    void releaseIndices(int iNetwork) const;
    // Entries of the network's lookup indices.
    int indexedCount(int iNetwork) const;

signals:
    // Devices inserted, replaced or removed in any network.
    void signalNotifyDevice();
    // A network appended, inserted or replaced.
    void signalNotifyNetwork();
    void signalNotifySelection();

private:
    // The first device of a network by the text of one of its values (the
    // address or the MAC), kept along with the devices it was made from:
    // each reply of a large network looks its device up.
    struct DeviceIndex
    {
        QList<tcData*> devices;
        QHash<QString, int> first;
        bool valid = false;
    };
    static QString indexText(const QVariant& rValue);
    int findDeviceByValue(int iNetwork, const QString& rKey, const QVariant& rValue) const;
    // Keeps the indices of the network in step with a commit at iIndex, or
    // an insertion there when rOldTexts is empty; rOld are the devices
    // before it and rOldTexts the replaced device's address and MAC texts.
    void updateIndices(int iNetwork, int iIndex, const QList<tcData*>& rOld, const QStringList& rOldTexts);

    static void networkAppended(tcData* node, const QString& elementName);
    static QString devicePath(int iNetwork);

    tcDataRuntime m_root;
    QPointer<tcObserverDataSignal> m_observerDevice;
    QPointer<tcObserverDataSignal> m_observerNetwork;
    QPointer<tcObserverDataSignal> m_observerSelection;
    // By network and key.
    mutable QHash<QPair<int, QString>, DeviceIndex> m_indices;
};

} // namespace Vek
