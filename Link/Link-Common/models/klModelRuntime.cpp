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
    QPointer<tcObserverDataSignal> klModelRuntime::*observer;
    void (klModelRuntime::*signal)();
};

// The index of the network's first device whose value under rKey holds
// rValue; -1 when there is none. Each reply of a large network looks its
// device up: the values are compared as they are, without the filters'
// text conversion.
template <typename Value>
int findDeviceBy(int iNetwork, const QString& rKey, const Value& rValue)
{
    klLockerRuntime locker;
    const klModelRuntime* model = klLockerRuntime::model();
    const klDataRuntimeNetwork* network = model ? model->network(iNetwork) : nullptr;
    if (!network)
        return -1;
    const QList<tcData*> devices = network->children(QStringLiteral("Device"));
    for (int index = 0; index < devices.size(); ++index) {
        const QVariant value = devices.at(index)->value(rKey);
        if (value.userType() == qMetaTypeId<Value>() && value.value<Value>() == rValue)
            return index;
    }
    return -1;
}

} // namespace

klModelRuntime::klModelRuntime(QObject* parent) : tcAbstractModelData(parent)
{
    setRoot(&m_root);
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
        m_root.addObserver(observer);
    }

    m_root.setChildAppendedHandler(QStringLiteral("Network"), &klModelRuntime::networkAppended);
    m_root.setValue(ModelKey, QVariant::fromValue<QObject*>(this));
}

klModelRuntime::~klModelRuntime() = default;

void klModelRuntime::networkAppended(tcData* node, const QString&)
{
    auto* model = qobject_cast<klModelRuntime*>(node->value(ModelKey).value<QObject*>());
    if (!model || !model->m_observerDevice)
        return;
    // Every network, old or new, tells of its devices.
    const QList<tcData*> networks = node->children(QStringLiteral("Network"));
    for (tcData* network : networks)
        network->addObserver(model->m_observerDevice);
}

QString klModelRuntime::devicePath(int iNetwork)
{
    return QStringLiteral("Network:%1/Device").arg(iNetwork);
}

klDataRuntimeNetwork* klModelRuntime::network(int iNetwork) const
{
    if (iNetwork < 0)
        return nullptr;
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
    return node && node->insertChildAt(iIndex, device);
}

bool klModelRuntime::setDevice(int iNetwork, int iIndex, const klDataRuntimeDevice& device)
{
    klDataRuntimeNetwork* node = network(iNetwork);
    // An index past the end would append: a commit only ever replaces.
    if (!node || iIndex < 0 || iIndex >= node->children(device.name()).size())
        return false;
    node->setChildAt(iIndex, device);
    return true;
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
    return findDeviceBy(iNetwork, QStringLiteral("HostAddress"), rAddress);
}

int klModelRuntime::findDeviceByMac(int iNetwork, const tcMacAddress& rMac)
{
    return findDeviceBy(iNetwork, QStringLiteral("Mac"), rMac);
}

int klModelRuntime::findNetworkByAddress(const QHostAddress& rAddress)
{
    klLockerRuntime locker;
    const klModelRuntime* model = klLockerRuntime::model();
    return model ? model->findNetwork({{QStringLiteral("Address"), QVariant::fromValue(rAddress)}}, 0) : -1;
}

} // namespace Vek
