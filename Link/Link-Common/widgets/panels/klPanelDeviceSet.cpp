#include "Link/Link-Common/widgets/panels/klPanelDeviceSet.h"

#include "Link/Link-Common/data/klDataRuntimeDevice.h"
#include "Link/Link-Common/data/klDataRuntimeNetwork.h"
#include "Link/Link-Common/interfaces/klInterfaceDevice.h"
#include "Link/Link-Common/managers/klLockerRuntime.h"
#include "Link/Link-Common/managers/klManagerNetwork.h"
#include "Link/Link-Common/managers/klManagerStyle.h"
#include "Link/Link-Common/managers/klTrackerDevice.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/models/klModelRuntime.h"
#include "Link/Link-Common/utils/klUtilsPictures.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceItem.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceList.h"
#include "Link/Link-Common/widgets/controls/tcWidgetTitle.h"
#include "Link/Link-Common/widgets/utils/klUtilsDevice.h"
#include "Link/Link-Common/widgets/utils/klUtilsPanel.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/controls/tcHLineWidget.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace Vek {

namespace {

// New items made in one pass, and the time a pass goes on making them
// (each costs its styling and its layout); the rest follow in the next
// turns.
constexpr int MaxNewItemsPerPass = 8;
constexpr int NewItemsTimeBudget = 6;
// Items a Refresh removed, filled again for new devices: already styled,
// they cost a fraction of a new one.
constexpr int MaxReusedItemsPerPass = 32;
// How long removed items wait to be filled again before they are deleted.
constexpr int SpareItemLife = 2000;

} // namespace

klPanelDeviceSet::klPanelDeviceSet(QWidget* parent) : QFrame(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_title);
    checker.add(m_groupBox);
    checker.add(m_layoutGroup);
    checker.add(m_scrollArea);
    checker.add(m_line);
    checker.add(m_buttonRefresh);
    checker.add(m_deviceList);
    m_layout = new QVBoxLayout(this);
    m_title = new tcWidgetTitle(this);
    m_groupBox = new QGroupBox(this);
    m_layoutGroup = new QVBoxLayout(m_groupBox);
    m_scrollArea = new QScrollArea(this);
    m_line = new tcHLineWidget(this);
    m_buttonRefresh = new QToolButton(this);
    m_deviceList = new klControlDeviceList(this);
    checker.check();

    m_title->setObjectName(QStringLiteral("title"));
    m_layout->addWidget(m_title);
    m_layout->addWidget(m_groupBox);
    m_layoutGroup->addWidget(m_scrollArea);
    m_layoutGroup->addWidget(m_line);
    m_layoutGroup->addWidget(m_buttonRefresh);
    m_title->setPixmap(QPixmap(QStringLiteral(":/pixmaps/titles/icon_title_devices.png")));
    klUtilsPanel::setUpRefreshButton(m_buttonRefresh);

    m_scrollArea->setWidget(m_deviceList);
    m_scrollArea->setWidgetResizable(true);
    m_deviceList->setSpareLife(SpareItemLife);

    klManagerStyle* style = klTrackerManagers::instance()->managerStyle();
    tcUtilsApplication::applyWidgetPalette(m_scrollArea, style->paletteButtonTransparent());
    const QList<QWidget*> below = m_scrollArea->findChildren<QWidget*>();
    for (QWidget* widget : below)
        tcUtilsApplication::applyWidgetPalette(widget, style->paletteButtonTransparent());
    if (QWidget* viewport = m_scrollArea->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport")))
        tcUtilsStyleSheetWidget::set(viewport, QStringLiteral("QWidget {background-color: transparent;}"));

    tcUtilsStyleSheetWidget::set(m_buttonRefresh, style->styleSheetQToolButton());
    tcUtilsStyleSheetWidget::set(m_line, style->styleSheetLine());
    tcUtilsStyleSheetWidget::set(m_groupBox, style->styleSheetGroupBox());
    klUtilsPanel::styleTitle(m_title, font());

    // The user's Refresh always asks the network.
    connect(m_buttonRefresh, &QToolButton::clicked, this, [this] {
        klTrackerManagers::instance()->managerNetwork()->refresh(klUtilsDevice::selectedNetwork(), true);
        updateItems();
    });
    retranslate();
    slotRefresh();
}

klPanelDeviceSet::~klPanelDeviceSet() = default;

void klPanelDeviceSet::retranslate()
{
    m_title->setTitle(tr("Available Devices"));
    m_buttonRefresh->setText(tr("Refresh"));
    m_scrollArea->setToolTip(tr("Devices available in selected network"));
    m_buttonRefresh->setToolTip(tr("Refresh list of available devices"));
    //: Base of the name of a device that reports none and has no plug-in.
    m_textNoName = tr("no name");
    // Items kept by the refresh below (a request went out within the last
    // second) are not made anew.
    for (QWidget* widget : m_deviceList->items() + m_deviceList->spares()) {
        if (auto* item = qobject_cast<klControlDeviceItem*>(widget))
            item->retranslate();
    }
    slotRefresh();
}

void klPanelDeviceSet::slotRefresh()
{
    klTrackerManagers::instance()->managerNetwork()->refresh(klUtilsDevice::selectedNetwork());
    // Re-reading the host networks drops their devices without a device
    // signal: the list must not go on showing them.
    updateItems();
}

void klPanelDeviceSet::slotUpdateRuntimeSelection()
{
    const int network = klUtilsDevice::selectedNetwork();
    if (network != m_lastNetwork) {
        m_lastNetwork = network;
        slotRefresh();
        return;
    }
    // Only the device changed: the items whose "selected" look changes are
    // styled again, not every item of a large list.
    const QList<QWidget*>& items = m_deviceList->items();
    for (int index = 0; index < items.size() && index < m_shown.size(); ++index) {
        auto* item = qobject_cast<klControlDeviceItem*>(items.at(index));
        const bool selected = item && item->isSelected();
        if (!item || selected == m_shown.at(index).selected)
            continue;
        m_shown[index].selected = selected;
        item->style()->unpolish(item);
        item->style()->polish(item);
        item->update();
    }
}

void klPanelDeviceSet::slotUpdateRuntimeDevice()
{
    // A burst of replies costs one pass, once the event loop is back.
    if (m_updatePending)
        return;
    m_updatePending = true;
    QMetaObject::invokeMethod(this, "slotUpdatePending", Qt::QueuedConnection);
}

void klPanelDeviceSet::slotUpdatePending()
{
    m_updatePending = false;
    klTrackerManagers::instance()->managerNetwork()->updateDevices(klUtilsDevice::selectedNetwork());
    updateItems();
}

void klPanelDeviceSet::slotCreatePending()
{
    m_createPending = false;
    // A full pass on its way makes them as well.
    if (m_updatePending)
        return;
    updateItems(m_deviceList->items().size());
}

QPixmap klPanelDeviceSet::pixmap(const QString& rType, bool bShared)
{
    const QString key = bShared ? QStringLiteral("shared ") + rType : rType;
    auto it = m_pixmaps.find(key);
    if (it == m_pixmaps.end())
        it = m_pixmaps.insert(key, bShared ? sharedAddressPixmap(pixmap(rType, false)) : deviceTypePixmap(rType));
    return it.value();
}

void klPanelDeviceSet::updateItems(int iFrom)
{
    const int network = klUtilsDevice::selectedNetwork();
    bool more = false;
    // Added to the list together at the end of the pass.
    QList<QWidget*> made;
    int index = qBound(0, iFrom, m_deviceList->items().size());
    QElapsedTimer clock;
    clock.start();
    {
        klLockerRuntime locker;
        const klModelRuntime* model = klLockerRuntime::model();
        const klDataRuntimeNetwork* node = model ? model->network(network) : nullptr;
        const QList<tcData*> devices = node ? node->children(QStringLiteral("Device")) : QList<tcData*>();
        int created = 0;
        int reused = 0;
        for (; index < devices.size(); ++index) {
            const auto* device = dynamic_cast<const klDataRuntimeDevice*>(devices.at(index));
            if (!device)
                break;
            Shown wanted;
            wanted.type = device->deviceType();
            klInterfaceDevice* plugin = klTrackerDevice::instance()->device(wanted.type);
            QObject* notifier = plugin ? plugin->notifier() : nullptr;
            if (plugin)
                wanted.caption = plugin->deviceTypeName(wanted.type);
            if (wanted.caption.isEmpty())
                wanted.caption = QStringLiteral("???");
            wanted.name = klUtilsDevice::displayName(*device, index, m_textNoName);
            wanted.address = device->hostAddress().toString();
            wanted.enabled = plugin != nullptr;
            wanted.shared = device->addressShared();

            const bool fresh = index >= m_deviceList->items().size();
            klControlDeviceItem* item = nullptr;
            // A removed item filled again, styled for the selection it had.
            bool spare = false;
            bool styledSelected = false;
            if (fresh) {
                // Each new item costs its style sheet: a large burst is
                // spread over several passes so that none holds up the
                // event loop for long.
                if (created == MaxNewItemsPerPass || reused == MaxReusedItemsPerPass
                    || (created + reused > 0 && clock.elapsed() >= NewItemsTimeBudget)) {
                    more = true;
                    break;
                }
                if (QWidget* widget = m_deviceList->takeSpare(&styledSelected)) {
                    item = qobject_cast<klControlDeviceItem*>(widget);
                    if (!item)
                        widget->deleteLater();
                }
                spare = item != nullptr;
                // Made in the list: moving it there later would style
                // it and its children a second time.
                if (!item)
                    item = new (std::nothrow) klControlDeviceItem(m_deviceList);
                if (!item)
                    break;
                ++(spare ? reused : created);
                m_shown.append(Shown());
            } else {
                item = qobject_cast<klControlDeviceItem*>(m_deviceList->items().at(index));
            }
            Shown& shown = m_shown[index];
            if (notifier && notifier != shown.notifier) {
                connect(notifier, SIGNAL(signalConnected(QString, QHostAddress)), item,
                        SLOT(slotConnected(QString, QHostAddress)), Qt::UniqueConnection);
                connect(notifier, SIGNAL(signalDisconnected(QString, QHostAddress)), item,
                        SLOT(slotDisconnected(QString, QHostAddress)), Qt::UniqueConnection);
            }
            wanted.notifier = notifier ? notifier : shown.notifier;
            if (fresh || wanted.caption != shown.caption)
                item->setTypeName(wanted.caption);
            if (fresh || wanted.type != shown.type || wanted.shared != shown.shared)
                item->setPixmap(pixmap(wanted.type, wanted.shared));
            if (fresh || wanted.shared != shown.shared)
                item->setAddressShared(wanted.shared);
            if (fresh || wanted.name != shown.name)
                item->setName(wanted.name);
            if (fresh || wanted.address != shown.address)
                item->setAddress(wanted.address);
            if (item->networkIndex() != network)
                item->setNetworkIndex(network);
            if (item->deviceIndex() != index)
                item->setDeviceIndex(index);
            // The status may change without a signal (the plug-in's state
            // is written in place), so every pass reads it again.
            item->updateStatus();
            if (fresh || wanted.enabled != shown.enabled)
                item->setEnabled(wanted.enabled);
            // Styled when first shown, with its state then; a reused item
            // again when its state differs from the one it had.
            if (spare && item->isSelected() != styledSelected) {
                item->style()->unpolish(item);
                item->style()->polish(item);
                item->update();
            }
            wanted.selected = fresh ? item->isSelected() : shown.selected;
            shown = wanted;
            if (fresh)
                made.append(item);
        }
    }
    m_deviceList->addItems(made);
    if (more) {
        // The next turns make the rest, without walking the devices that
        // have their items already: on a large network a walk per few new
        // items cost more than the items.
        if (!m_createPending) {
            m_createPending = true;
            QMetaObject::invokeMethod(this, "slotCreatePending", Qt::QueuedConnection);
        }
        return;
    }
    m_deviceList->removeFrom(index);
    m_shown.resize(m_deviceList->items().size());
}

} // namespace Vek
