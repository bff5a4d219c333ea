#include "common/widgets/utils/tcProxyStyleUpright.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>

namespace Vek {

namespace {

// Marks that run along the line: in vertical writing they turn with it.
bool turnsWithTheLine(const QString& rCharacter)
{
    static const QString s_marks = QStringLiteral("\u30FC\u2014\u2015\u2026\u301C\uFF5E\uFF0D-~");
    return rCharacter.size() == 1 && s_marks.contains(rCharacter.at(0));
}

} // namespace

tcProxyStyleUpright::tcProxyStyleUpright(QStyle* pBase) : QProxyStyle(pBase) {}

bool tcProxyStyleUpright::isUprightScript(const QString& rText)
{
    for (int i = 0; i < rText.size(); ++i) {
        uint code = rText.at(i).unicode();
        // Both halves read before the index moves on: the order in which
        // arguments are evaluated is unspecified.
        if (rText.at(i).isHighSurrogate() && i + 1 < rText.size() && rText.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(rText.at(i), rText.at(i + 1));
            ++i;
        }
        switch (QChar::script(code)) {
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Hangul:
        case QChar::Script_Bopomofo:
            return true;
        default:
            break;
        }
    }
    return false;
}

QList<QPair<QString, QRectF>> tcProxyStyleUpright::uprightLayout(const QRectF& rColumn, const QString& rText,
                                                                 const QFontMetricsF& rMetrics)
{
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, rText);
    int start = 0;
    while (finder.toNextBoundary() > 0) {
        characters.append(rText.mid(start, finder.position() - start));
        start = finder.position();
    }
    // Each character takes its advance along the column (a CJK cell is
    // square), so the column is as long as the turned text was.
    QList<double> extents;
    double total = 0.0;
    for (const QString& character : characters) {
        const double extent = std::max(rMetrics.horizontalAdvance(character), 1.0);
        extents.append(extent);
        total += extent;
    }
    QList<QPair<QString, QRectF>> layout;
    double y = rColumn.center().y() - total / 2;
    for (int i = 0; i < characters.size(); ++i) {
        layout.append({characters.at(i), QRectF(rColumn.left(), y, rColumn.width(), extents.at(i))});
        y += extents.at(i);
    }
    return layout;
}

void tcProxyStyleUpright::drawItemText(QPainter* pPainter, const QRect& rRect, int iAlignment,
                                       const QPalette& rPalette, bool bEnabled, const QString& rText,
                                       QPalette::ColorRole eTextRole) const
{
    const QTransform transform = pPainter->worldTransform();
    const bool turned = transform.type() >= QTransform::TxRotate;
    if (!turned || !isUprightScript(rText)) {
        QProxyStyle::drawItemText(pPainter, rRect, iAlignment, rPalette, bEnabled, rText, eTextRole);
        return;
    }
    // Back to the widget's own axes: the rectangle the turned text had.
    const QRectF column = transform.mapRect(QRectF(rRect));
    pPainter->save();
    pPainter->resetTransform();
    if (eTextRole != QPalette::NoRole)
        pPainter->setPen(QPen(rPalette.brush(eTextRole), pPainter->pen().widthF()));
    QString text = rText;
    text.remove(QLatin1Char('&'));
    const QFontMetricsF metrics(pPainter->font());
    for (const auto& cell : uprightLayout(column, text, metrics)) {
        if (turnsWithTheLine(cell.first)) {
            pPainter->save();
            pPainter->translate(cell.second.center());
            pPainter->rotate(90);
            // The cell in the turned painter's axes.
            const QRectF turnedCell(-cell.second.height() / 2, -cell.second.width() / 2, cell.second.height(),
                                    cell.second.width());
            pPainter->drawText(turnedCell, Qt::AlignCenter, cell.first);
            pPainter->restore();
        } else {
            pPainter->drawText(cell.second, Qt::AlignCenter, cell.first);
        }
    }
    pPainter->restore();
}

} // namespace Vek
