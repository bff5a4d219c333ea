#include "Link/Link-Common/widgets/controls/klControlElidedLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <QtMath>

namespace Vek {

namespace {

// The widest a label asks to be, in average characters.
constexpr int PreferredCharacters = 40;

} // namespace

klControlElidedLabel::klControlElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

klControlElidedLabel::~klControlElidedLabel() = default;

int klControlElidedLabel::textWidth() const
{
    return qMax(0, contentsRect().width() - 2 * margin());
}

QString klControlElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, textWidth());
}

bool klControlElidedLabel::isElided() const
{
    return shownText() != text();
}

QSize klControlElidedLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    const int extra = margins.left() + margins.right() + 2 * margin();
    // Rounded up: the elision measures the text unrounded.
    const int width = qMin(qCeil(QFontMetricsF(font()).horizontalAdvance(text())),
                           PreferredCharacters * fontMetrics().averageCharWidth());
    return QSize(width + extra, QLabel::sizeHint().height());
}

QSize klControlElidedLabel::minimumSizeHint() const
{
    // Room for the ellipsis alone.
    const QMargins margins = contentsMargins();
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("\u2026"));
    return QSize(width + margins.left() + margins.right() + 2 * margin(), QLabel::minimumSizeHint().height());
}

bool klControlElidedLabel::event(QEvent* event)
{
    // The whole text where it is cut; the label's own tip, or its parent's,
    // where it is not.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && isElided()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

void klControlElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
}

} // namespace Vek
