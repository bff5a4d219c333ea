#include "common/widgets/controls/tcScrollArea.h"

#include "common/utils/tcUtilsApplication.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

namespace Vek {

tcScrollArea::tcScrollArea(QWidget* pPage, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    viewport()->setAutoFillBackground(false);
    // QScrollArea makes its page paint a background of its own; the page
    // keeps what it had, over the window's or the tab's.
    const bool fills = pPage->autoFillBackground();
    setWidget(pPage);
    pPage->setAutoFillBackground(fills);
}

void tcScrollArea::setBarPalette(const QList<tcPaletteItem*>& items)
{
    tcUtilsApplication::applyWidgetPalette(verticalScrollBar(), items);
    tcUtilsApplication::applyWidgetPalette(horizontalScrollBar(), items);
}

void tcScrollArea::fitToScreen(QWidget* pWindow)
{
    QScreen* screen = pWindow->windowHandle() ? pWindow->windowHandle()->screen() : nullptr;
    if (!screen && pWindow->parentWidget())
        screen = pWindow->parentWidget()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame is not known before the window first shows.
    constexpr int TitleBar = 32;
    const QSize room = screen->availableSize() - QSize(0, TitleBar);
    pWindow->resize(pWindow->sizeHint().expandedTo(pWindow->minimumSize()).boundedTo(room));
}

QSize tcScrollArea::sizeHint() const
{
    // QScrollArea keeps the first hint it saw; a page's hint changes with
    // its language.
    const QWidget* shown = widget();
    if (!shown)
        return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    const QSize page = shown->sizeHint().expandedTo(shown->minimumSize()) + QSize(frame, frame);
    return page.expandedTo(QSize(0, m_preferredHeight));
}

QSize tcScrollArea::minimumSizeHint() const
{
    // Room for both scroll bars and a little of the page.
    const int bar = verticalScrollBar()->sizeHint().width();
    return QSize(4 * bar, 4 * bar);
}

} // namespace Vek
