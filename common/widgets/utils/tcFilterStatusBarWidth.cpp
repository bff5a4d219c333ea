/*
 * Copies a status bar's minimum size hint into its minimum width, once at installation and again
 * on layout requests and show events. It only observes: the events still reach the bar.
 */
#include "common/widgets/utils/tcFilterStatusBarWidth.h"

#include <QEvent>
#include <QStatusBar>

namespace Vek {

void tcFilterStatusBarWidth::install(QStatusBar* pBar)
{
    auto* filter = new tcFilterStatusBarWidth(pBar);
    pBar->installEventFilter(filter);
    filter->update();
}

tcFilterStatusBarWidth::tcFilterStatusBarWidth(QStatusBar* pBar) : QObject(pBar), m_bar(pBar) {}

bool tcFilterStatusBarWidth::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_bar && (pEvent->type() == QEvent::LayoutRequest || pEvent->type() == QEvent::Show))
        update();
    return QObject::eventFilter(pWatched, pEvent);
}

void tcFilterStatusBarWidth::update()
{
    const int width = m_bar->minimumSizeHint().width();
    // Set only on a change, since a new minimum makes the surrounding layout run again.
    if (m_bar->minimumWidth() != width)
        m_bar->setMinimumWidth(width);
}

} // namespace Vek
