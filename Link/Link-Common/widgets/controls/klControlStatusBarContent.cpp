/*
 * Fills a row of caption and value labels with facts about the selected network and counts of its
 * devices. The constructor builds the row, and updateContent() reads the runtime model under its
 * lock and then writes the values. Network and selection changes call it at once, while device
 * changes go through a queued call that merges a burst into one update. The captions are set apart
 * from the values, in retranslate().
 */
#include "Link/Link-Common/widgets/controls/klControlStatusBarContent.h"

#include "Link/Link-Common/data/klDataRuntimeDevice.h"
#include "Link/Link-Common/data/klDataRuntimeNetwork.h"
#include "Link/Link-Common/managers/klLockerRuntime.h"
#include "Link/Link-Common/managers/klManagerStyle.h"
#include "Link/Link-Common/managers/klTrackerDevice.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/models/klModelRuntime.h"
#include "Link/Link-Common/widgets/utils/klUtilsDevice.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/controls/tcHSpacerItem.h"

#include <QHBoxLayout>
#include <QLabel>

namespace Vek {

namespace {

// Stands for a value that is not known; it is not translated.
const QString NotReported = QStringLiteral("---");
constexpr int Gap = 20;

} // namespace

klControlStatusBarContent::klControlStatusBarContent(QWidget* parent) : QWidget(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_layout);
    // Holds the addresses of the members, not their values, because the labels do not exist yet.
    // The same array then serves to create them and to style them.
    QLabel** labels[] = {&m_captionNetwork, &m_valueNetwork, &m_captionAddress, &m_valueAddress,
                         &m_captionBroadcast, &m_valueBroadcast, &m_captionDevices, &m_captionFound,
                         &m_valueFound, &m_captionConfigured, &m_valueConfigured, &m_captionShared, &m_valueShared};
    for (QLabel** label : labels)
        checker.add(*label);
    m_layout = new QHBoxLayout(this);
    for (QLabel** label : labels)
        *label = new QLabel(this);
    checker.check();

    // nullptr marks a gap.
    QLabel* const order[] = {m_captionNetwork, m_valueNetwork, nullptr, m_captionAddress, m_valueAddress, nullptr,
                             m_captionBroadcast, m_valueBroadcast, nullptr, m_captionDevices, m_captionFound,
                             m_valueFound, nullptr, m_captionConfigured, m_valueConfigured, nullptr,
                             m_captionShared, m_valueShared};
    // The array above copies the pointers, so it can be filled only after the labels are created.
    // The layout takes ownership of each spacer.
    for (QLabel* label : order) {
        if (label)
            m_layout->addWidget(label);
        else
            m_layout->addItem(new tcHSpacerItem(Gap));
    }

    klManagerStyle* style = klTrackerManagers::instance()->managerStyle();
    for (QLabel** label : labels) {
        // The network's name comes from the host.
        (*label)->setTextFormat(Qt::PlainText);
        tcUtilsApplication::applyWidgetPalette(*label, style->paletteTextGrey());
    }
    for (QLabel* caption : {m_captionNetwork, m_captionAddress, m_captionBroadcast, m_captionDevices,
                            m_captionFound, m_captionConfigured, m_captionShared}) {
        // Starts from this widget's own font, so the captions keep its family and size and change
        // in weight.
        QFont bold = font();
        bold.setWeight(75);
        caption->setFont(bold);
    }

    retranslate();
    // The values are filled here too, as the slots bring only later changes.
    updateContent();
}

klControlStatusBarContent::~klControlStatusBarContent() = default;

// Sets the captions alone: no value holds translated text, so a change of language needs no new
// count.
void klControlStatusBarContent::retranslate()
{
    m_captionNetwork->setText(tr("Network:"));
    m_captionAddress->setText(tr("Address:"));
    m_captionBroadcast->setText(tr("Broadcast:"));
    m_captionDevices->setText(tr("Devices"));
    m_captionFound->setText(tr("Found:"));
    m_captionConfigured->setText(tr("Configured:"));
    //: Devices found whose address another device claims as well.
    m_captionShared->setText(tr("Sharing an address:"));
}

// Everything needed is copied into locals while the locker lives, and the labels are written after
// its scope ends. No pointer into the model may be used past that scope.
void klControlStatusBarContent::updateContent()
{
    const int selected = klUtilsDevice::selectedNetwork();
    QString name;
    QHostAddress address;
    QHostAddress broadcast;
    int found = 0;
    int configured = 0;
    int shared = 0;
    {
        klLockerRuntime locker;
        const klModelRuntime* model = klLockerRuntime::model();
        // Without a model, or with a selection it does not know, the locals stay empty and the
        // counts zero.
        if (const klDataRuntimeNetwork* network = model ? model->network(selected) : nullptr) {
            name = network->interfaceName();
            address = network->address();
            broadcast = network->broadcast();
            // Counted on every device change: the list is walked once,
            // without a lookup by path per device.
            const QList<tcData*> devices = network->children(QStringLiteral("Device"));
            found = devices.size();
            const klTrackerDevice* plugins = klTrackerDevice::instance();
            for (const tcData* device : devices) {
                // A device counts as configured when the tracker has an entry for its type. The
                // two tests are independent: of three devices, two with a known type and two
                // flagged as sharing, the row shows 3 found, 2 configured and 2 sharing.
                if (plugins->device(device->value(QStringLiteral("DeviceType")).toString()))
                    ++configured;
                if (device->value(QStringLiteral("AddressShared")).toBool())
                    ++shared;
            }
        }
    }
    m_valueNetwork->setText(name.isEmpty() ? NotReported : name);
    // The dashes depend on the selection here and below, but on the name itself above.
    m_valueAddress->setText(selected >= 0 ? address.toString() : NotReported);
    m_valueBroadcast->setText(selected >= 0 ? broadcast.toString() : NotReported);
    m_valueFound->setText(QStringLiteral("%1").arg(found));
    m_valueConfigured->setText(QStringLiteral("%1").arg(configured));
    m_valueShared->setText(QStringLiteral("%1").arg(shared));
    // Caption and value hide together, so that no lone caption is left in the row.
    m_captionShared->setVisible(shared > 0);
    m_valueShared->setVisible(shared > 0);
}

void klControlStatusBarContent::slotUpdateRuntimeDevice()
{
    // The counts walk every device: a burst of replies costs one walk, once
    // the event loop is back, not one per reply.
    if (m_updatePending)
        return;
    m_updatePending = true;
    // The slot is called by its name as text, so a rename has to be made here as well. Qt drops
    // the queued call if the widget is destroyed first.
    QMetaObject::invokeMethod(this, "slotUpdatePending", Qt::QueuedConnection);
}

void klControlStatusBarContent::slotUpdatePending()
{
    // Cleared before the update, so that a change reported from here on queues another one and is
    // not lost.
    m_updatePending = false;
    updateContent();
}

void klControlStatusBarContent::slotUpdateRuntimeNetwork()
{
    updateContent();
}

void klControlStatusBarContent::slotUpdateRuntimeSelection()
{
    updateContent();
}

} // namespace Vek
