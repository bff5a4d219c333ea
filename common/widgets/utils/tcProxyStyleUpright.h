#pragma once

#include <QFontMetricsF>
#include <QProxyStyle>

namespace Vek {

// A style for widgets that draw text turned on its side (the tabs of a tab
// bar on the East or West side): text of the East Asian scripts is drawn
// upright instead, its characters stacked from the top, each in the space
// of its advance, as vertical writing sets them; other text is drawn as the
// base style draws it. Set it on the widget itself: a style sheet around
// the widget keeps it as its base.
class tcProxyStyleUpright : public QProxyStyle
{
    Q_OBJECT
public:
    // Without a base style, the application's style draws.
    explicit tcProxyStyleUpright(QStyle* pBase = nullptr);

    void drawItemText(QPainter* pPainter, const QRect& rRect, int iAlignment, const QPalette& rPalette,
                      bool bEnabled, const QString& rText, QPalette::ColorRole eTextRole = QPalette::NoRole) const override;

    // Whether the text is written vertically upright: it holds Han, kana,
    // Hangul or Bopomofo.
    static bool isUprightScript(const QString& rText);
    // The characters of the text and the cells they take, stacked from the
    // middle of the column rectangle.
    static QList<QPair<QString, QRectF>> uprightLayout(const QRectF& rColumn, const QString& rText,
                                                       const QFontMetricsF& rMetrics);
};

} // namespace Vek
