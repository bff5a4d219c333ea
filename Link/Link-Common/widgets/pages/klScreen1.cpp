#include "Link/Link-Common/widgets/pages/klScreen1.h"

#include "Link/Link-Common/managers/klManagerStyle.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/widgets/controls/klControlStatusBarContent.h"
#include "Link/Link-Common/widgets/dialogs/klDialogAbout.h"
#include "Link/Link-Common/widgets/pages/klScreenContent1.h"
#include "Link/Link-Common/widgets/pages/klScreenMenu1.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/utils/tcFilterStatusBarWidth.h"
#include "common/utils/tcUtilsApplication.h"

#include <QApplication>
#include <QStatusBar>
#include <QToolTip>

namespace Vek {

klScreen1::klScreen1(QWidget* parent, Qt::WindowFlags flags) : QMainWindow(parent, flags)
{
    tcPointerChecker checker(this);
    checker.add(m_content);
    checker.add(m_menu);
    checker.add(m_statusContent);
    checker.add(m_dialogAbout);
    m_content = new klScreenContent1(this);
    m_menu = new klScreenMenu1(this);
    m_statusContent = new klControlStatusBarContent(this);
    m_dialogAbout = new klDialogAbout(this);
    checker.check();

    setCentralWidget(m_content);
    statusBar()->addPermanentWidget(m_statusContent, 0);
    // The page scrolls: the bar's texts decide how narrow the window gets.
    tcFilterStatusBarWidth::install(statusBar());

    klManagerStyle* style = klTrackerManagers::instance()->managerStyle();
    tcUtilsApplication::applyWidgetPalette(this, style->paletteWindowBlack());
    QPalette tips = QToolTip::palette();
    tcUtilsApplication::applyPalette(tips, style->paletteToolTip());
    QToolTip::setPalette(tips);

    setWindowIcon(QPixmap(QStringLiteral(":/pixmaps/splashicons/wn_link_app_icon.png")));
    // The size it has when not maximised: the device list shows a whole
    // device item, and the window fits a 1366 x 768 screen where its
    // contents allow.
    resize(PreferredSize);
    retranslate();
}

klScreen1::~klScreen1() = default;

void klScreen1::retranslate()
{
    m_content->retranslate();
    m_menu->retranslate();
    m_statusContent->retranslate();
    m_dialogAbout->retranslate();
}

void klScreen1::slotShowAboutDialog()
{
    m_dialogAbout->exec();
}

} // namespace Vek
