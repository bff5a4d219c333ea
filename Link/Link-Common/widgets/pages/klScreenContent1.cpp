/*
 * Puts the main page into a scroll area inside a thin margin, so that the page can keep a useful
 * height on a screen too low for it. A language change is simply handed on to the page.
 */
#include "Link/Link-Common/widgets/pages/klScreenContent1.h"

#include "Link/Link-Common/managers/klManagerStyle.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/widgets/pages/klPageMain.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/controls/tcScrollArea.h"

#include <QGridLayout>

namespace Vek {

klScreenContent1::klScreenContent1(QWidget* parent) : QFrame(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_page);
    m_layout = new QGridLayout(this);
    m_page = new klPageMain(this);
    checker.check();

    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(2);
    // 700 pixels high where the window has room, scrolled on a smaller
    // screen (a laptop's).
    auto* scroll = new tcScrollArea(m_page, this);
    tcPointerChecker::checkPointer(this, scroll);
    scroll->setBarPalette(klTrackerManagers::instance()->managerStyle()->paletteButtonBlack());
    m_layout->addWidget(scroll);
    // The preferred height is meant for the whole frame, so the margins come off: 700 - 2 - 2
    // leaves 696 for the scroll area.
    const QMargins margins = m_layout->contentsMargins();
    scroll->setPreferredHeight(700 - margins.top() - margins.bottom());
    retranslate();
}

klScreenContent1::~klScreenContent1() = default;

void klScreenContent1::retranslate()
{
    m_page->retranslate();
}

} // namespace Vek
