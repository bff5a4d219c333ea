#include "Link/Link-Common/widgets/panels/klPanelDeviceSet.h"

#include "Link/Link-Common/data/klDataRuntimeDevice.h"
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

#include <QGroupBox>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace Vek {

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

    klManagerStyle* style = klTrackerManagers::instance()->managerStyle();
    tcUtilsApplication::applyWidgetPalette(m_scrollArea, style->paletteButtonTransparent());
    const QList<QWidget*> below = m_scrollArea->findChildren<QWidget*>();
    for (QWidget* widget : below)
        tcUtilsApplication::applyWidgetPalette(widget, style->paletteButtonTransparent());
    if (QWidget* viewport = m_scrollArea->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport")))
        viewport->setStyleSheet(QStringLiteral("QWidget {background-color: transparent;}"));

    m_buttonRefresh->setStyleSheet(style->styleSheetQToolButton());
    m_line->setStyleSheet(style->styleSheetLine());
    m_groupBox->setStyleSheet(style->styleSheetGroupBox());
    klUtilsPanel::styleTitle(m_title, font());

    connect(m_buttonRefresh, &QToolButton::clicked, this, &klPanelDeviceSet::slotRefresh);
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
    // Only the device changed: the items' "selected" look is re-read.
    const QList<klControlDeviceItem*> items = findChildren<klControlDeviceItem*>();
    for (klControlDeviceItem* item : items) {
        item->style()->unpolish(item);
        item->style()->polish(item);
    }
}

void klPanelDeviceSet::slotUpdateRuntimeDevice()
{
    // Once per turn of the event loop: a burst of replies (a network full
    // of devices, or a flood of made-up ones) would otherwise rebuild the
    // whole list once per reply.
    if (m_updatePending)
        return;
    m_updatePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_updatePending = false;
            klTrackerManagers::instance()->managerNetwork()->updateDevices(klUtilsDevice::selectedNetwork());
            updateItems();
        },
        Qt::QueuedConnection);
}

void klPanelDeviceSet::updateItems()
{
    m_deviceList->clear();
    const int network = klUtilsDevice::selectedNetwork();
    klLockerRuntime locker;
    const klModelRuntime* model = klLockerRuntime::model();
    if (!model || !model->network(network))
        return;
    const int count = model->deviceCount(network);
    for (int index = 0; index < count; ++index) {
        const klDataRuntimeDevice* device = model->device(network, index);
        if (!device)
            continue;
        auto* item = new (std::nothrow) klControlDeviceItem(this);
        if (!item)
            continue;
        const QString type = device->deviceType();
        klInterfaceDevice* plugin = klTrackerDevice::instance()->device(type);
        QString caption;
        if (plugin) {
            if (QObject* notifier = plugin->notifier()) {
                connect(notifier, SIGNAL(signalConnected(QString, QHostAddress)), item,
                        SLOT(slotConnected(QString, QHostAddress)));
                connect(notifier, SIGNAL(signalDisconnected(QString, QHostAddress)), item,
                        SLOT(slotDisconnected(QString, QHostAddress)));
            }
            caption = plugin->deviceTypeName(type);
        }
        if (caption.isEmpty())
            caption = QStringLiteral("???");
        item->setTypeName(caption);
        item->setPixmap(deviceTypePixmap(type));
        item->setName(klUtilsDevice::displayName(*device, index, m_textNoName));
        item->setAddress(device->hostAddress().toString());
        item->setNetworkIndex(network);
        item->setDeviceIndex(index);
        item->setEnabled(plugin != nullptr);
        m_deviceList->addItem(item);
    }
}

} // namespace Vek
