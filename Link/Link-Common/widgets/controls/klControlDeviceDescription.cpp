#include "Link/Link-Common/widgets/controls/klControlDeviceDescription.h"

#include "Link/Link-Common/data/klDataRuntimeDevice.h"
#include "Link/Link-Common/interfaces/klInterfaceDevice.h"
#include "Link/Link-Common/managers/klManagerNetwork.h"
#include "Link/Link-Common/managers/klManagerProcessControl.h"
#include "Link/Link-Common/managers/klManagerStyle.h"
#include "Link/Link-Common/managers/klTrackerDevice.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/widgets/utils/klUtilsDevice.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/utils/tcUtilsMessageBox.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace Vek {

namespace {

// The plug-in's connection state of an open connection
// (QAbstractSocket::ConnectedState).
constexpr int ConnectionConnected = 3;
const QSize PictureSize(klControlDeviceDescription::PictureWidth, klControlDeviceDescription::PictureHeight);
// The layout's margins around the button.
constexpr int Margin = 2;

} // namespace

klControlDeviceDescription::klControlDeviceDescription(QWidget* parent) : QFrame(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_buttonRun);
    checker.add(m_timerCheck);
    m_layout = new QVBoxLayout(this);
    m_buttonRun = new QToolButton(this);
    m_timerCheck = new QTimer(this);
    checker.check();

    m_layout->setContentsMargins(Margin, Margin, Margin, Margin);
    m_layout->setSpacing(10);
    m_layout->addWidget(m_buttonRun);
    // Its height is the control's; the picture is fitted to it.
    m_buttonRun->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);
    m_buttonRun->setIconSize(PictureSize);
    tcUtilsStyleSheetWidget::set(m_buttonRun, klTrackerManagers::instance()->managerStyle()->styleSheetQToolButton());
    setMinimumHeight(MinimumPictureHeight + pictureChrome().height() + 2 * Margin);

    m_timerCheck->setSingleShot(true);
    m_timerCheck->setInterval(CheckInterval);

    connect(m_buttonRun, &QToolButton::clicked, this, &klControlDeviceDescription::slotInvokeControlProcess);
    connect(m_timerCheck, &QTimer::timeout, this, &klControlDeviceDescription::slotTimeout);
    retranslate();
    slotUpdateRuntimeSelection();
}

klControlDeviceDescription::~klControlDeviceDescription() = default;

QSize klControlDeviceDescription::pictureChrome() const
{
    // The button's border and padding around the picture, as its style
    // sheet draws them.
    m_buttonRun->ensurePolished();
    return m_buttonRun->sizeHint() - m_buttonRun->iconSize();
}

QSize klControlDeviceDescription::sizeHint() const
{
    return QSize(QFrame::sizeHint().width(), PictureSize.height() + pictureChrome().height() + 2 * Margin);
}

void klControlDeviceDescription::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    fitPicture();
}

void klControlDeviceDescription::fitPicture()
{
    const QSize room = contentsRect().size() - QSize(2 * Margin, 2 * Margin) - pictureChrome();
    QSize picture = PictureSize;
    if (room.width() < picture.width() || room.height() < picture.height())
        picture = PictureSize.scaled(room.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
    if (picture.height() < MinimumPictureHeight)
        picture = PictureSize.scaled(PictureSize.width(), MinimumPictureHeight, Qt::KeepAspectRatio);
    if (picture != m_buttonRun->iconSize())
        m_buttonRun->setIconSize(picture);
}

void klControlDeviceDescription::retranslate()
{
    m_buttonRun->setToolTip(tr("Run program to fully control device"));
}

int klControlDeviceDescription::checkInterval() const
{
    return m_timerCheck->interval();
}

void klControlDeviceDescription::setCheckInterval(int iMilliseconds)
{
    m_timerCheck->setInterval(iMilliseconds);
}

bool klControlDeviceDescription::isChecking() const
{
    return m_timerCheck->isActive();
}

void klControlDeviceDescription::slotUpdateStatus()
{
    // One place decides: a program that ended does not make a device that
    // another user holds, or one without a plug-in, startable.
    slotUpdateRuntimeSelection();
}

void klControlDeviceDescription::slotUpdateRuntimeSelection()
{
    klDataRuntimeDevice device;
    const bool found = klUtilsDevice::selectedDevice(device);
    const QString type = found ? device.deviceType() : QString();
    klInterfaceDevice* plugin = found ? klTrackerDevice::instance()->device(type) : nullptr;

    bool enabled = plugin != nullptr;
    const QString pictureType = plugin ? type : QString();
    if (!m_pictureShown || pictureType != m_pictureType) {
        m_buttonRun->setIcon(picture(pictureType, plugin));
        m_pictureType = pictureType;
        m_pictureShown = true;
    }
    // Another user holds the device; the plug-in's own connection is ours.
    if (found && device.status() == klTypes::Disconnected && device.occupiedCount() >= 1)
        enabled = false;
    if (klTrackerManagers::instance()->managerProcessControl()->isActive(found ? device.hostAddress() : QHostAddress()))
        enabled = false;
    m_buttonRun->setEnabled(enabled);
}

QIcon klControlDeviceDescription::picture(const QString& rType, klInterfaceDevice* pPlugin)
{
    const auto it = m_pictures.constFind(rType);
    if (it != m_pictures.constEnd())
        return it.value();
    QPixmap picture;
    if (pPlugin) {
        picture = pPlugin->devicePixmap(rType);
        if (!picture.isNull())
            picture = picture.scaled(PictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return m_pictures.insert(rType, QIcon(picture)).value();
}

void klControlDeviceDescription::slotUpdateRuntimeDevice()
{
    slotUpdateRuntimeSelection();
}

void klControlDeviceDescription::slotInvokeControlProcess()
{
    if (m_timerCheck->isActive())
        return;
    int network = -1;
    int index = -1;
    klUtilsDevice::selection(network, index);
    klDataRuntimeDevice device;
    if (!klUtilsDevice::selectedDevice(device))
        return;
    const QString type = device.deviceType();
    const QHostAddress address = device.hostAddress();
    klInterfaceDevice* plugin = klTrackerDevice::instance()->device(type);
    klManagerProcessControl* control = klTrackerManagers::instance()->managerProcessControl();
    if (!plugin || control->isActive(address))
        return;

    control->setActive(address);
    klManagerNetwork* manager = klTrackerManagers::instance()->managerNetwork();
    if (plugin->connectionState(type, address) == ConnectionConnected) {
        // Our own connection holds the device: nobody else can.
        manager->setStartRequested(true);
        startControlProcess();
        slotUpdateStatus();
        return;
    }
    m_checkAddress = address;
    m_awaitingReply = true;
    manager->ethernetRequest(network, index, true);
    m_timerCheck->start();
    slotUpdateStatus();
}

void klControlDeviceDescription::slotTimeout()
{
    // The request ends here: a reply that comes later starts nothing.
    const bool unanswered = m_awaitingReply;
    m_awaitingReply = false;
    klTrackerManagers::instance()->managerNetwork()->setStartRequested(false);
    klTrackerManagers::instance()->managerProcessControl()->clearActive(m_checkAddress);
    slotUpdateRuntimeSelection();
    // The click started nothing: the user learns why, once the button is
    // back. A device that answered "held" has said so already.
    if (unanswered)
        tcUtilsMessageBox::warningOk(
                tr("The device %1 did not answer in time. Check that it is switched on and reachable, then try again.")
                        .arg(m_checkAddress.toString()),
                tr("Device does not answer"));
}

void klControlDeviceDescription::slotUdpEthernetRequestFinished(const QHostAddress& rAddress)
{
    // Only the answer to the user's running check counts; a re-check after
    // a dropped connection has already written the count.
    if (!m_awaitingReply || !m_timerCheck->isActive() || rAddress != m_checkAddress)
        return;
    klDataRuntimeDevice device;
    if (!klUtilsDevice::selectedDevice(device) || device.hostAddress() != rAddress)
        return;
    m_awaitingReply = false;
    if (device.occupiedCount() != 0) {
        // The address stays active until the check's time-out.
        klTrackerManagers::instance()->managerNetwork()->setStartRequested(false);
        tcUtilsMessageBox::informationOk(tr("The device is being used by another user."), tr("Device is locked"));
        return;
    }
    startControlProcess();
}

void klControlDeviceDescription::slotProcessFailed(const QString& rProgram, const QString& rReason)
{
    tcUtilsMessageBox::warningOk(tr("The configuration program could not be started.\n\n%1\n\n%2").arg(rProgram, rReason),
                                 tr("Program not started"));
}

void klControlDeviceDescription::startControlProcess()
{
    m_timerCheck->stop();
    m_awaitingReply = false;
    klDataRuntimeDevice device;
    const bool found = klUtilsDevice::selectedDevice(device);
    const QString type = device.deviceType();
    const QHostAddress address = device.hostAddress();
    klManagerProcessControl* control = klTrackerManagers::instance()->managerProcessControl();
    klInterfaceDevice* plugin = klTrackerDevice::instance()->device(type);
    // The gate: a request sent since (a re-check after a dropped connection)
    // lowered it, so the reply answers no start the user asked for.
    if (!found || !plugin || !klTrackerManagers::instance()->managerNetwork()->isStartRequested()) {
        control->clearActive(address);
        slotUpdateStatus();
        return;
    }
    plugin->releaseConnection(type, address);
    control->invokeControlProcess(type, address);
}

} // namespace Vek
