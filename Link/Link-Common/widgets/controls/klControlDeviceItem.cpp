/*
 * Draws one device of the list and turns clicks into model changes and plug-in calls. The item
 * keeps no device data for its logic, only a network and a device index, and looks the entry up in
 * the runtime model under klLockerRuntime each time. A toggle of the button asks the plug-in to
 * connect or disconnect, while slotConnected and slotDisconnected write the reported status to the
 * model. updateStatus then sets the button from the model, so the model and not the click decides
 * what the button shows.
 */
#include "Link/Link-Common/widgets/controls/klControlDeviceItem.h"

#include "Link/Link-Common/data/klDataRuntimeDevice.h"
#include "Link/Link-Common/data/klDataRuntimeSelection.h"
#include "Link/Link-Common/interfaces/klInterfaceDevice.h"
#include "Link/Link-Common/managers/klLockerRuntime.h"
#include "Link/Link-Common/managers/klManagerNetwork.h"
#include "Link/Link-Common/managers/klManagerProcessControl.h"
#include "Link/Link-Common/managers/klManagerStyle.h"
#include "Link/Link-Common/managers/klTrackerDevice.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/models/klModelRuntime.h"
#include "common/utils/tcPointerChecker.h"
#include "Link/Link-Common/widgets/controls/klControlElidedLabel.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/controls/tcVSpacerItem.h"
#include "wnip/managers/wnipManagerProtocolUdp.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

namespace Vek {

namespace {

QFont boldFont(const QFont& rBase)
{
    // Works on a copy, so family and style stay those of the label's own font and only size and
    // weight differ.
    QFont font = rBase;
    font.setPixelSize(14);
    font.setWeight(75);
    return font;
}

// Read once and shared by every item: a list of many devices would decode
// the same pictures for each.
QIcon connectIcon()
{
    static const QIcon s_icon = [] {
        // The "Selected, On" picture the button would name does not exist.
        QIcon icon;
        icon.addFile(QStringLiteral(":/pixmaps/buttons/icon_connect.png"), QSize(), QIcon::Normal, QIcon::Off);
        icon.addFile(QStringLiteral(":/pixmaps/buttons/icon_connect_hover.png"), QSize(), QIcon::Normal, QIcon::On);
        icon.addFile(QStringLiteral(":/pixmaps/buttons/icon_connect_hover.png"), QSize(), QIcon::Active, QIcon::On);
        return icon;
    }();
    return s_icon;
}

// The style sheets, read once: every item of a large list sets them.
const QString& itemSheet()
{
    // Filled at the first call, which comes from an item's constructor, so the style manager must
    // exist by then. A sheet that changes later is not picked up, here or in buttonSheet.
    static const QString s_sheet = klTrackerManagers::instance()->managerStyle()->styleSheetFrameDeviceList();
    return s_sheet;
}

const QString& buttonSheet()
{
    static const QString s_sheet = klTrackerManagers::instance()->managerStyle()->styleSheetQToolButton();
    return s_sheet;
}

} // namespace

klControlDeviceItem::klControlDeviceItem(QWidget* parent) : QFrame(parent)
{
    // The pointers are registered before they are assigned and checked after the last one is made.
    // A new child widget needs its add line above the allocations and its creation before check().
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_labelEmpty);
    checker.add(m_labelTypeName);
    checker.add(m_labelPixmap);
    checker.add(m_labelName);
    checker.add(m_labelAddress);
    checker.add(m_buttonConnect);
    m_layout = new QGridLayout(this);
    m_labelEmpty = new QLabel(this);
    m_labelTypeName = new QLabel(this);
    m_labelPixmap = new QLabel(this);
    // The device's name: cut to the room, it never widens the item.
    m_labelName = new klControlElidedLabel(this);
    m_labelAddress = new QLabel(this);
    m_buttonConnect = new QToolButton(this);
    checker.check();

    klManagerStyle* style = klTrackerManagers::instance()->managerStyle();
    m_layout->setContentsMargins(10, 0, 10, 0);
    // The height is fixed and the width is left to the list, so rows stay equally tall whatever
    // their picture or text.
    setFixedHeight(115);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // Names and addresses come from the devices: never read as markup.
    for (QLabel* label : std::initializer_list<QLabel*>{m_labelEmpty, m_labelTypeName, m_labelName, m_labelAddress}) {
        label->setTextFormat(Qt::PlainText);
        tcUtilsApplication::applyWidgetPalette<QLabel>(label, style->paletteTextGrey());
    }
    m_labelTypeName->setFixedWidth(100);
    m_labelTypeName->setAlignment(Qt::AlignCenter);
    m_labelTypeName->setFont(boldFont(m_labelTypeName->font()));
    // The name sits at the bottom of its row and the address at the top of the next, so the two
    // lines stay close together.
    m_labelName->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_labelName->setFont(boldFont(m_labelName->font()));
    // Takes the room there is: a long name is cut, it never makes the item,
    // and with it every item of the list, wider.
    m_labelName->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_labelAddress->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_labelAddress->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);

    // Checkable, so that the button can show the connection as its checked state and report clicks
    // through toggled.
    m_buttonConnect->setCheckable(true);
    m_buttonConnect->setIconSize(QSize(40, 40));
    tcUtilsStyleSheetWidget::set(m_buttonConnect, buttonSheet());
    m_buttonConnect->setIcon(connectIcon());

    // Five columns: the side widgets span all four rows, while column 3 holds name and address in
    // rows 1 and 2 between two spacers that keep them centred vertically.
    m_layout->addWidget(m_labelEmpty, 0, 0, 4, 1);
    m_layout->addWidget(m_labelTypeName, 0, 1, 4, 1);
    m_layout->addWidget(m_labelPixmap, 0, 2, 4, 1);
    m_layout->addItem(new tcVSpacerItem, 0, 3);
    m_layout->addWidget(m_labelName, 1, 3);
    m_layout->addWidget(m_labelAddress, 2, 3);
    m_layout->addItem(new tcVSpacerItem, 3, 3);
    m_layout->addWidget(m_buttonConnect, 0, 4, 4, 1);

    // Polished once, when the item is first shown.
    tcUtilsStyleSheetWidget::set(this, itemSheet());

    // toggled also fires when code changes the check mark, not just on a click; updateStatus has
    // to block it for that reason.
    connect(m_buttonConnect, &QToolButton::toggled, this, &klControlDeviceItem::slotButtonConnectToggled);
    retranslate();
}

klControlDeviceItem::~klControlDeviceItem() = default;

void klControlDeviceItem::retranslate()
{
    // The text depends on m_addressShared, so setAddressShared calls this again after changing the
    // flag.
    setToolTip(m_addressShared ? tr("Available device. Another device uses the same address: give one of them "
                                    "a different address.")
                               : tr("Available device"));
    m_buttonConnect->setToolTip(tr("Connect to device to control presets"));
}

void klControlDeviceItem::setTypeName(const QString& rText)
{
    m_labelTypeName->setText(rText);
}

void klControlDeviceItem::setPixmap(const QPixmap& rPixmap)
{
    m_labelPixmap->setPixmap(rPixmap);
}

void klControlDeviceItem::setName(const QString& rText)
{
    m_labelName->setText(rText);
}

void klControlDeviceItem::setAddress(const QString& rText)
{
    m_labelAddress->setText(rText);
}

void klControlDeviceItem::setAddressShared(bool bShared)
{
    m_addressShared = bShared;
    retranslate();
}

void klControlDeviceItem::setNetworkIndex(int iIndex)
{
    // Either index may change which device the item stands for, so the button is set anew after
    // each of the two setters.
    m_networkIndex = iIndex;
    updateStatus();
}

void klControlDeviceItem::setDeviceIndex(int iIndex)
{
    // The device list passes -1 here for a removed item, to detach it from its device.
    m_deviceIndex = iIndex;
    updateStatus();
}

bool klControlDeviceItem::isSelected() const
{
    // Both indexes have to match: device 2 of network 0 is not selected while the selection names
    // device 2 of network 1. Without a model or a selection the result is false.
    klLockerRuntime locker;
    const klModelRuntime* model = klLockerRuntime::model();
    const klDataRuntimeSelection* selection = model ? model->selection() : nullptr;
    return selection && selection->network() == m_networkIndex && selection->device() == m_deviceIndex;
}

klDataRuntimeDevice* klControlDeviceItem::device() const
{
    // Looked up anew at each call, since the entry belongs to the model. The pointer must not be
    // used after the caller's locker is gone.
    const klModelRuntime* model = klLockerRuntime::model();
    return model ? model->device(m_networkIndex, m_deviceIndex) : nullptr;
}

void klControlDeviceItem::updateStatus()
{
    // These values stand when no device is found: the button then ends up unchecked. The needed
    // fields are copied out, so the locker taken here can go before the button is touched.
    klTypes::DeviceStatus status = klTypes::Disconnected;
    int occupied = 0;
    QHostAddress address;
    {
        klLockerRuntime locker;
        if (const klDataRuntimeDevice* entry = device()) {
            status = entry->status();
            occupied = entry->occupiedCount();
            address = entry->hostAddress();
        }
    }
    // Occupied although not connected from here means that someone else holds the device.
    // Disconnected with a count of 1 disables the button; Connected with a count of 1 leaves it
    // enabled, so that the connection can still be closed.
    const bool held = status == klTypes::Disconnected && occupied > 0;
    {
        // Without the blocker, setChecked would emit toggled and run slotButtonConnectToggled,
        // which would open or close a connection merely because the display was updated.
        const QSignalBlocker blocker(m_buttonConnect);
        m_buttonConnect->setChecked(status == klTypes::Connected);
    }
    const bool active = klTrackerManagers::instance()->managerProcessControl()->isActive(address);
    // A device under program control cannot be connected or disconnected by hand, whatever its
    // status.
    m_buttonConnect->setEnabled(!held && !active);
}

void klControlDeviceItem::mousePressEvent(QMouseEvent* event)
{
    // The selection is copied, changed and handed back through setSelection, so the model learns
    // of the change; writing through the pointer would bypass it.
    klDataRuntimeSelection selection;
    {
        klLockerRuntime locker;
        klModelRuntime* model = klLockerRuntime::model();
        const klDataRuntimeSelection* current = model ? model->selection() : nullptr;
        if (!current) {
            event->accept();
            return;
        }
        selection = *current;
    }
    // Only the device index changes; the rest of the selection stays as copied.
    selection.setDevice(m_deviceIndex);
    {
        klLockerRuntime locker;
        if (klModelRuntime* model = klLockerRuntime::model())
            model->setSelection(selection);
    }
    // Accepted, so the press does not travel on to the parent widget.
    event->accept();
}

void klControlDeviceItem::slotButtonConnectToggled(bool bChecked)
{
    {
        // Held through the plug-in calls as well, because entry points into the model.
        klLockerRuntime locker;
        klModelRuntime* model = klLockerRuntime::model();
        // In place: the preset buttons act on this device, without a
        // selection signal.
        if (klDataRuntimeSelection* selection = model ? model->selection() : nullptr)
            selection->setDevice(m_deviceIndex);

        // Looked up by the item's own indexes, not by the selection. With no entry or no plug-in
        // for its type nothing is sent, and updateStatus below puts the check mark back.
        const klDataRuntimeDevice* entry = device();
        klInterfaceDevice* plugin = entry ? klTrackerDevice::instance()->device(entry->deviceType()) : nullptr;
        if (plugin) {
            // Copies, so that the plug-in's arguments do not hang on the model's entry while it
            // works.
            const QString type = entry->deviceType();
            const QHostAddress address = entry->hostAddress();
            if (bChecked) {
                if (plugin->createConnection(type, address))
                    plugin->connectDevice(type, address, wnipManagerProtocolUdp::Port);
            } else {
                // The reverse of connecting: first the device is disconnected, then what
                // createConnection set up is released.
                plugin->disconnectDevice(type, address);
                plugin->releaseConnection(type, address);
            }
        }
    }
    // The check mark comes from the device's "Status" alone, so a refused
    // or pending connect does not leave the button checked.
    updateStatus();
}

bool klControlDeviceItem::isOwnDevice(const QString& rDeviceType, const QHostAddress& rAddress) const
{
    // Type and address must both match, since the same address may be claimed by another device. A
    // detached item finds no entry and answers false.
    const klDataRuntimeDevice* entry = device();
    return entry && entry->deviceType() == rDeviceType && entry->hostAddress() == rAddress;
}

void klControlDeviceItem::slotConnected(const QString& rDeviceType, const QHostAddress& rAddress)
{
    // Covers the check, the copy and the commit, so the entry cannot change between them.
    // updateStatus takes the locker again while it is held here, so the locker has to allow
    // nesting.
    klLockerRuntime locker;
    if (!isOwnDevice(rDeviceType, rAddress))
        return;
    // Changed as a copy and committed with setDevice, so the model sees the change as one step.
    klDataRuntimeDevice copy(*device());
    copy.setStatus(klTypes::Connected);
    klLockerRuntime::model()->setDevice(m_networkIndex, m_deviceIndex, copy);
    // The list follows the commit only in the next turn.
    updateStatus();
}

void klControlDeviceItem::slotDisconnected(const QString& rDeviceType, const QHostAddress& rAddress)
{
    // Taken first: a refresh in between would detach this item.
    const int network = m_networkIndex;
    const int index = m_deviceIndex;
    {
        klLockerRuntime locker;
        if (!isOwnDevice(rDeviceType, rAddress))
            return;
        klDataRuntimeDevice copy(*device());
        copy.setStatus(klTypes::Disconnected);
        // Cleared with the status: a count left at 1 would make updateStatus take the device for
        // held by someone else and disable the button.
        copy.setOccupiedCount(0);
        klLockerRuntime::model()->setDevice(m_networkIndex, m_deviceIndex, copy);
    }
    updateStatus();
    // Someone else may have taken the device meanwhile; the device's first
    // answer may still count the connection that just closed.
    klTrackerManagers::instance()->managerNetwork()->releaseCheck(network, index);
}

} // namespace Vek
