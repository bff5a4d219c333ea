/*
 * Shows the state of the device connection and lets the user change it. The state is not kept
 * here: slotUpdateBackendCommunicator() reads it from the backend and derives text, icon, bar,
 * actions, cursor and tool tip from it in one go, so they agree. The count in the bar comes by a
 * separate route, slotReadBackProgress(), which leaves the state alone. The user's actions go the
 * other way, to the communicator or the TCP engine, and the display follows once the backend's
 * flags have changed and the update slot runs.
 */
#include "Tarn-Common/widgets/controls/tr4cControlStatusBarContent.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerProtocolTcp.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/controls/tcHSpacerItem.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QAction>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>

namespace Vek {

tr4cControlStatusBarContent::tr4cControlStatusBarContent(QWidget* parent) : QWidget(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_icon);
    checker.add(m_text);
    checker.add(m_actionConnect);
    checker.add(m_actionDisconnect);
    checker.add(m_menu);
    checker.add(m_progress);
    m_layout = new QHBoxLayout(this);
    m_icon = new QLabel(this);
    m_text = new QLabel(this);
    m_actionConnect = new QAction(this);
    m_actionDisconnect = new QAction(this);
    m_menu = new QMenu(this);
    m_progress = new QProgressBar(this);
    checker.check();

    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addItem(new tcHSpacerItem(20));
    m_layout->addWidget(m_icon);
    m_layout->addWidget(m_text);
    m_layout->addWidget(m_progress);
    m_icon->setFixedWidth(50);
    m_text->setFixedWidth(100);
    // "12/53": the answers, not a percentage.
    m_progress->setFormat(QStringLiteral("%v/%m"));
    m_progress->setAlignment(Qt::AlignCenter);
    m_progress->setFixedSize(90, 18);
    // With a range of 0 to 0 Qt draws a busy bar, which is what shows until the first count
    // arrives.
    m_progress->setRange(0, 0);
    m_progress->hide();

    tr4cManagerStyle* style = tr4cTrackerManagers::instance()->managerStyle();
    tcUtilsApplication::applyWidgetPalette(m_text, style->paletteLabel());
    tcUtilsApplication::applyWidgetPalette(m_progress, style->paletteProgressBar());
    // The count stays readable where the bar has filled.
    QPalette count = m_progress->palette();
    count.setColor(QPalette::HighlightedText, Qt::black);
    m_progress->setPalette(count);
    // The sheet styles the label's context menu.
    tcUtilsStyleSheetWidget::set(m_text, style->styleSheetQMenu());
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    m_text->setFont(bold);
    // A right click makes Qt build a menu from the label's own actions, while a left click uses
    // m_menu. Both hold the same two QAction objects, so enabling or translating an action serves
    // both menus.
    m_text->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_text->addAction(m_actionConnect);
    m_text->addAction(m_actionDisconnect);
    tcUtilsStyleSheetWidget::set(m_menu, style->styleSheetQMenu());
    m_menu->addAction(m_actionConnect);
    m_menu->addAction(m_actionDisconnect);
    m_text->installEventFilter(this);
    connect(m_actionConnect, &QAction::triggered, this, &tr4cControlStatusBarContent::slotConnect);
    connect(m_actionDisconnect, &QAction::triggered, this, &tr4cControlStatusBarContent::slotDisconnect);
    // Comes last, because it measures with the bold font set above and ends by updating the
    // widgets from the backend.
    retranslate();
}

QString tr4cControlStatusBarContent::connectedIconPath()
{
    return QStringLiteral(":/pixmaps/statusbar/icon_connection_status_connected.png");
}

QString tr4cControlStatusBarContent::disconnectedIconPath()
{
    return QStringLiteral(":/pixmaps/statusbar/icon_connection_status_disconnected.png");
}

void tr4cControlStatusBarContent::retranslate()
{
    m_connectedText = tr("Connected");
    m_disconnectedText = tr("Disconnected");
    //: The status while the program reads the device's settings after connecting.
    m_readingText = tr("Reading device");
    m_actionConnect->setText(tr("Connect"));
    m_actionDisconnect->setText(tr("Disconnect"));
    // 100 pixels, or what the language's longest state needs.
    const QFontMetrics metrics(m_text->font());
    // Four pixels are added to the measured text: 90 gives 94 and the width stays 100, while 120
    // gives 124.
    int width = 100;
    for (const QString& text : {m_connectedText, m_disconnectedText, m_readingText})
        width = qMax(width, metrics.horizontalAdvance(text) + 4);
    m_text->setFixedWidth(width);
    slotUpdateBackendCommunicator();
}

void tr4cControlStatusBarContent::slotReadBackProgress(int iReceived, int iTotal)
{
    // The bar would paint itself at once for each answer; it paints with
    // the window instead, at the window's pace.
    m_progress->setUpdatesEnabled(false);
    // The range goes first, because QProgressBar ignores a value outside its range: 12 would be
    // lost while the maximum is still 10. A negative total counts as 0, and 60 answers of 53 show
    // as 53.
    m_progress->setRange(0, qMax(iTotal, 0));
    m_progress->setValue(qBound(0, iReceived, qMax(iTotal, 0)));
    m_progress->setUpdatesEnabled(true);
    // The state itself follows the backend's flags.
    if (m_progress->isVisibleTo(this))
        m_text->setToolTip(readingToolTip());
}

QString tr4cControlStatusBarContent::readingToolTip() const
{
    // A QProgressBar that has no value yet reports -1, shown here as 0.
    return tr("Reading the device's settings: %1 of %2 answers received")
            .arg(qMax(m_progress->value(), 0))
            .arg(m_progress->maximum());
}

void tr4cControlStatusBarContent::slotUpdateBackendCommunicator()
{
    bool connected = false;
    bool reading = false;
    {
        // The lock covers just the copying of the two flags; the widgets are changed after it is
        // released.
        tr4cLockerBackend locker;
        tr4cModelBackend* model = tr4cLockerBackend::model();
        if (const tr4cDataBackendCommunicator* communicator = model ? model->communicator() : nullptr) {
            connected = communicator->connected();
            reading = communicator->readBack();
        }
    }
    // Connected, but what the window shows is not all read yet.
    reading = reading && connected;
    // Reading wins over connected; a read-back flag without a connection was dropped above, so
    // that case shows as disconnected.
    m_text->setText(reading ? m_readingText : connected ? m_connectedText : m_disconnectedText);
    m_icon->setPixmap(QPixmap(connected ? connectedIconPath() : disconnectedIconPath()));
    m_progress->setVisible(reading);
    m_actionConnect->setEnabled(!connected);
    m_actionDisconnect->setEnabled(connected);
    // Says that the text can be clicked.
    m_text->setCursor(connected ? Qt::ArrowCursor : Qt::PointingHandCursor);
    if (reading)
        m_text->setToolTip(readingToolTip());
    else
        m_text->setToolTip(connected ? QString() : tr("Click to connect"));
}

bool tr4cControlStatusBarContent::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // An enabled Connect action stands for the disconnected state, as
    // slotUpdateBackendCommunicator() sets it so; while connected the click is passed on.
    if (pWatched == m_text && pEvent->type() == QEvent::MouseButtonRelease && m_actionConnect->isEnabled()) {
        auto* mouse = static_cast<QMouseEvent*>(pEvent);
        // The release has to be inside the label, so a press that is dragged off it opens nothing.
        if (mouse->button() == Qt::LeftButton && m_text->rect().contains(mouse->pos())) {
            m_menu->popup(mouse->globalPos());
            return true;
        }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void tr4cControlStatusBarContent::slotConnect()
{
    // Through the communicator, so that a failed attempt is reported.
    if (tr4cManagerCommunicator* communicator = tr4cTrackerManagers::instance()->managerCommunicator()) {
        communicator->connectToDevice();
        return;
    }
    // Reached when there is no communicator. An engine that is connected, connecting or closing is
    // left alone, since an attempt starts only from the unconnected state.
    tr4cManagerProtocolTcp* engine = tr4cManagerCommunicator::protocolTcp();
    if (engine && engine->state() == QAbstractSocket::UnconnectedState)
        engine->connectToHost(engine->address(), engine->port());
}

void tr4cControlStatusBarContent::slotDisconnect()
{
    // The communicator is told before the socket closes, so that the connection is already marked
    // as not wanted when the engine goes down.
    if (tr4cManagerCommunicator* communicator = tr4cTrackerManagers::instance()->managerCommunicator())
        communicator->setConnected(false);
    if (tr4cManagerProtocolTcp* engine = tr4cManagerCommunicator::protocolTcp())
        engine->disconnectFromHost();
}

} // namespace Vek
