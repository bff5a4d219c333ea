#include "Link/Link-Common/widgets/controls/klControlDeviceDescription.h"

#include "Link/Link-Common/data/klDataRuntimeDevice.h"
#include "Link/Link-Common/interfaces/klInterfaceDevice.h"
#include "Link/Link-Common/managers/klLockerRuntime.h"
#include "Link/Link-Common/managers/klManagerNetwork.h"
#include "Link/Link-Common/managers/klManagerProcessControl.h"
#include "Link/Link-Common/managers/klManagerStyle.h"
#include "Link/Link-Common/managers/klTrackerDevice.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/models/klModelRuntime.h"
#include "Link/Link-Common/widgets/utils/klUtilsDevice.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/utils/tcUtilsMessageBox.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QMouseEvent>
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
    m_buttonRun->installEventFilter(this);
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
    updateToolTip();
}

void klControlDeviceDescription::updateToolTip()
{
    switch (m_hold) {
    case Hold::Program:
        m_buttonRun->setToolTip(tr("A configuration program on this computer is using this device."));
        break;
    case Hold::Others:
        m_buttonRun->setToolTip(tr("The device is being used by another user. Click to ask it again."));
        break;
    case Hold::None:
        m_buttonRun->setToolTip(tr("Run program to fully control device"));
        break;
    }
}

bool klControlDeviceDescription::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_buttonRun && !m_buttonRun->isEnabled() && pEvent->type() == QEvent::MouseButtonRelease) {
        const auto* event = static_cast<QMouseEvent*>(pEvent);
        if (event->button() == Qt::LeftButton && m_buttonRun->rect().contains(event->pos()))
            slotHeldClicked();
    }
    return QFrame::eventFilter(pWatched, pEvent);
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
    updateRunButton(false);
}

void klControlDeviceDescription::slotUpdateRuntimeSelection()
{
    updateRunButton(true);
}

void klControlDeviceDescription::updateRunButton(bool bSelected)
{
    int network = -1;
    int index = -1;
    klUtilsDevice::selection(network, index);
    klDataRuntimeDevice device;
    const bool found = klUtilsDevice::selectedDevice(device);
    const QString type = found ? device.deviceType() : QString();
    const QHostAddress address = found ? device.hostAddress() : QHostAddress();
    klInterfaceDevice* plugin = found ? klTrackerDevice::instance()->device(type) : nullptr;
    klManagerProcessControl* control = klTrackerManagers::instance()->managerProcessControl();

    const QString pictureType = plugin ? type : QString();
    if (!m_pictureShown || pictureType != m_pictureType) {
        m_buttonRun->setIcon(picture(pictureType, plugin));
        m_pictureType = pictureType;
        m_pictureShown = true;
    }
    // Another user holds the device; the plug-in's own connection is ours.
    const bool held = found && device.status() == klTypes::Disconnected && device.occupiedCount() >= 1;
    // Looked into when it is selected or comes to be held (once typed), not
    // at each of the many device changes while it stays so.
    const bool looked = bSelected || (held && address != m_shownHeld);
    m_shownHeld = held && plugin ? address : QHostAddress();
    if (held && plugin && looked && !control->isActive(address)) {
        // Perhaps a configuration program started before our own start: it
        // is followed until it ends, and the device asked again without it.
        if (takeTurn(m_searched, address) && control->followRunningProgram(type, address))
            askAgain(network, address);
        else if (bSelected && takeTurn(m_asked, address))
            askAgain(network, address);
    }
    const bool active = control->isActive(address);
    if (found && control->hasProgram(address))
        m_hold = Hold::Program;
    else if (held && plugin && !active)
        m_hold = Hold::Others;
    else
        m_hold = Hold::None;
    m_buttonRun->setEnabled(plugin && !held && !active);
    updateToolTip();
}

bool klControlDeviceDescription::takeTurn(QHash<QString, QElapsedTimer>& rTurns, const QHostAddress& rAddress)
{
    const QString key = rAddress.toString();
    auto it = rTurns.find(key);
    if (it != rTurns.end() && it->isValid() && it->elapsed() < RecheckInterval)
        return false;
    // The user's selections only: a few, but each address would stay.
    if (rTurns.size() > 64) {
        for (auto old = rTurns.begin(); old != rTurns.end();)
            old = old->elapsed() >= RecheckInterval ? rTurns.erase(old) : std::next(old);
    }
    rTurns[key].start();
    return true;
}

void klControlDeviceDescription::askAgain(int iNetwork, const QHostAddress& rAddress)
{
    // Not through the start flag's request: a user's check of another
    // device may be waiting for its reply.
    klManagerProtocolUdp* protocol = klTrackerManagers::instance()->managerNetwork()->protocol(iNetwork);
    if (protocol && protocol->hasSocket())
        protocol->slotUdpEthernetRequest(rAddress);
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
    updateRunButton(false);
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
        startControlProcess(type, address);
        slotUpdateStatus();
        return;
    }
    m_checkAddress = address;
    m_checkType = type;
    m_checkNetwork = network;
    m_awaitingReply = true;
    manager->ethernetRequest(network, index, true);
    m_timerCheck->start();
    slotUpdateStatus();
}

void klControlDeviceDescription::slotHeldClicked()
{
    klDataRuntimeDevice device;
    if (!klUtilsDevice::selectedDevice(device))
        return;
    const QString type = device.deviceType();
    const QHostAddress address = device.hostAddress();
    klManagerProcessControl* control = klTrackerManagers::instance()->managerProcessControl();
    if (!klTrackerDevice::instance()->device(type))
        return;
    if (control->hasProgram(address)) {
        // Brought to the front where it can be; told in any case.
        control->invokeControlProcess(type, address);
        tcUtilsMessageBox::informationOk(tr("A configuration program on this computer is using this device."),
                                         tr("Device is in use"));
        return;
    }
    // A check under way answers soon; otherwise the click is a new check,
    // whose reply starts the program or says why not.
    if (!control->isActive(address))
        slotInvokeControlProcess();
}

void klControlDeviceDescription::slotTimeout()
{
    // The request ends here: a reply that comes later starts nothing.
    const bool unanswered = m_awaitingReply;
    m_awaitingReply = false;
    klTrackerManagers::instance()->managerNetwork()->setStartRequested(false);
    klTrackerManagers::instance()->managerProcessControl()->clearActive(m_checkAddress);
    slotUpdateStatus();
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
    // Only the answer to the user's running check counts, and it ends that
    // check whatever is selected by now; a re-check after a dropped
    // connection has already written the count.
    if (!m_awaitingReply || !m_timerCheck->isActive() || rAddress != m_checkAddress)
        return;
    m_awaitingReply = false;
    klManagerNetwork* manager = klTrackerManagers::instance()->managerNetwork();
    klManagerProcessControl* control = klTrackerManagers::instance()->managerProcessControl();
    int occupied = -1;
    const int index = klModelRuntime::findDeviceByAddress(m_checkNetwork, rAddress);
    if (index >= 0) {
        klLockerRuntime locker;
        const klModelRuntime* model = klLockerRuntime::model();
        if (const klDataRuntimeDevice* device = model ? model->device(m_checkNetwork, index) : nullptr)
            occupied = device->occupiedCount();
    }
    if (occupied < 0) {
        // A refresh took the device out of the list: nothing to run.
        m_timerCheck->stop();
        manager->setStartRequested(false);
        control->clearActive(rAddress);
        slotUpdateStatus();
        return;
    }
    if (occupied != 0) {
        manager->setStartRequested(false);
        if (control->followRunningProgram(m_checkType, rAddress)) {
            // Active until that program ends, not until the time-out.
            m_timerCheck->stop();
            askAgain(m_checkNetwork, rAddress);
            slotUpdateStatus();
            tcUtilsMessageBox::informationOk(tr("A configuration program on this computer is using this device."),
                                             tr("Device is in use"));
            return;
        }
        // The address stays active until the check's time-out.
        tcUtilsMessageBox::informationOk(tr("The device is being used by another user."), tr("Device is locked"));
        return;
    }
    startControlProcess(m_checkType, rAddress);
}

void klControlDeviceDescription::slotProcessFailed(const QString& rProgram, const QString& rReason)
{
    tcUtilsMessageBox::warningOk(tr("The configuration program could not be started.\n\n%1\n\n%2").arg(rProgram, rReason),
                                 tr("Program not started"));
}

void klControlDeviceDescription::startControlProcess(const QString& rType, const QHostAddress& rAddress)
{
    m_timerCheck->stop();
    m_awaitingReply = false;
    klManagerProcessControl* control = klTrackerManagers::instance()->managerProcessControl();
    klInterfaceDevice* plugin = klTrackerDevice::instance()->device(rType);
    // The gate: a request sent since (a re-check after a dropped connection)
    // lowered it, so the reply answers no start the user asked for.
    if (!plugin || !klTrackerManagers::instance()->managerNetwork()->isStartRequested()) {
        control->clearActive(rAddress);
        slotUpdateStatus();
        return;
    }
    plugin->releaseConnection(rType, rAddress);
    control->invokeControlProcess(rType, rAddress);
}

} // namespace Vek
