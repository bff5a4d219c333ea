#include "Tarn-Common/widgets/pages/tr4cScreen1.h"

#include "Tarn-Common/managers/tr4cManagerSession.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/widgets/controls/tr4cControlStatusBarContent.h"
#include "Tarn-Common/widgets/controls/tr4cViewPacing.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogAbout.h"
#include "Tarn-Common/widgets/pages/tr4cPanelPresets.h"
#include "Tarn-Common/widgets/pages/tr4cScreenContent1.h"
#include "Tarn-Common/widgets/pages/tr4cScreenMenu1.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/utils/tcFilterStatusBarWidth.h"

#include <QCloseEvent>
#include <QHoverEvent>
#include <QLayout>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolTip>

namespace Vek {

tr4cScreen1::tr4cScreen1(QWidget* parent, Qt::WindowFlags flags) : QMainWindow(parent, flags)
{
    tcPointerChecker checker(this);
    checker.add(m_content);
    checker.add(m_menu);
    checker.add(m_statusContent);
    checker.add(m_dialogAbout);
    checker.add(m_panelPresets);
    m_content = new tr4cScreenContent1(this);
    m_menu = new tr4cScreenMenu1(this);
    m_statusContent = new tr4cControlStatusBarContent(this);
    m_dialogAbout = new tr4cDialogAbout(this);
    m_panelPresets = new tr4cPanelPresets(this);
    checker.check();

    // A burst of changes is shown by one paint a frame.
    tr4cViewPacing::pacePaints(this);

    setCentralWidget(m_content);
    setContentsMargins(9, 9, 9, 0);
    m_content->setContentsMargins(0, 0, 0, 0);
    statusBar()->setContentsMargins(9, 0, 9, 9);
    statusBar()->addPermanentWidget(m_statusContent, 0);
    statusBar()->addWidget(m_panelPresets, 1);
    layout()->setSpacing(0);
    // The pages scroll: the bar's buttons decide how narrow the window gets.
    tcFilterStatusBarWidth::install(statusBar());

    tr4cManagerStyle_Tarn* style = tr4cTrackerManagers::instance()->managerStyle();
    QPalette toolTip = QToolTip::palette();
    tcUtilsApplication::applyPalette(toolTip, style->paletteToolTip());
    QToolTip::setPalette(toolTip);
    tcUtilsApplication::applyWidgetPalette(this, style->paletteWindow());
    // The window's palette leaves text black; the status texts are labels.
    tcUtilsApplication::applyWidgetPalette(statusBar(), style->paletteLabel());

    setWindowIcon(QPixmap(QStringLiteral(":/pixmaps/splashicons/wn_vexa_icon.png")));
    retranslate();
}

void tr4cScreen1::callWhenPainted(int iWaitMilliseconds, std::function<void()> function)
{
    m_whenPainted = std::move(function);
    QTimer::singleShot(iWaitMilliseconds, this, &tr4cScreen1::callPainted);
}

void tr4cScreen1::callPainted()
{
    const std::function<void()> function = std::move(m_whenPainted);
    m_whenPainted = nullptr;
    if (function)
        function();
}

bool tr4cScreen1::event(QEvent* pEvent)
{
    // A dialog opened from a menu entry that lay over a tab: the closing
    // menu handed the pointer to the tab, and the dialog takes it before the
    // tab hears it leave. Drawn as under the pointer it would look selected.
    if (pEvent->type() == QEvent::WindowBlocked)
        endTabHover();
    // Closed, the dialog hands the pointer back to whatever lies under it,
    // a tab among them, which then never hears the pointer leave: the tab
    // stays drawn as under the pointer wherever it goes. Once the window
    // system has had its say, the tabs are told the pointer left; a tab the
    // pointer really is on lights again at its next move.
    if (pEvent->type() == QEvent::WindowUnblocked)
        QTimer::singleShot(0, this, &tr4cScreen1::endTabHover);
    // After the paint and its flush to the screen.
    if (pEvent->type() == QEvent::Paint && m_whenPainted)
        QMetaObject::invokeMethod(this, &tr4cScreen1::callPainted, Qt::QueuedConnection);
    return QMainWindow::event(pEvent);
}

void tr4cScreen1::endTabHover()
{
    for (QTabBar* bar : findChildren<QTabBar*>()) {
        QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1));
        QCoreApplication::sendEvent(bar, &leave);
    }
}

void tr4cScreen1::retranslate()
{
    m_content->retranslate();
    m_menu->retranslate();
    m_statusContent->retranslate();
    m_dialogAbout->retranslate();
    m_panelPresets->retranslate();
}

void tr4cScreen1::slotShowAboutDialog()
{
    m_dialogAbout->exec();
}

void tr4cScreen1::closeEvent(QCloseEvent* pEvent)
{
    // A window without the application's managers (a test's) just closes.
    tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
    if (managers->hasManagerSession() && managers->managerSession()->askUnsavedSession()) {
        pEvent->ignore();
        return;
    }
    QMainWindow::closeEvent(pEvent);
}

} // namespace Vek
