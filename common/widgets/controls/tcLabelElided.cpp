/*
 * Works out the cut text on demand instead of storing it, so a resize, a new font or a new text
 * needs no extra step. isElided(), the tool tip and the painting go through shownText() and
 * therefore agree.
 */
#include "common/widgets/controls/tcLabelElided.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace Vek {

tcLabelElided::tcLabelElided(QWidget* parent) : QLabel(parent)
{
    // Markup characters in a name are drawn as they stand, and the Ignored policy makes a layout
    // disregard the text's width.
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QString tcLabelElided::shownText() const
{
    // Mirrors the room left in paintEvent(): a 100 pixel contents rectangle with margin 4 leaves
    // 92.
    const int width = contentsRect().width() - 2 * margin();
    return fontMetrics().elidedText(text(), Qt::ElideRight, qMax(0, width));
}

bool tcLabelElided::isElided() const
{
    return shownText() != text();
}

QSize tcLabelElided::minimumSizeHint() const
{
    return QSize(0, QLabel::minimumSizeHint().height());
}

bool tcLabelElided::event(QEvent* event)
{
    // The whole text where it is cut; the label's own tip, or its parent's,
    // where it is not.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && isElided()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

void tcLabelElided::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
}

} // namespace Vek
