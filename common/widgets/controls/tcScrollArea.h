#pragma once

#include <QScrollArea>

namespace Vek {
class tcPaletteItem;
}

namespace Vek {

// Holds a page at its own size when there is room and scrolls it when the
// window is smaller: the page's size is the preferred size, not a minimum.
// No frame and no background of its own, so the page looks as without it.
class tcScrollArea : public QScrollArea
{
public:
    tcScrollArea(QWidget* pPage, QWidget* parent);

    // Sizes a window that holds scroll areas to its preferred size, as
    // much of it as the screen it opens on has room for (less a title bar).
    static void fitToScreen(QWidget* pWindow);

    // A height from a design: the preferred height, not a minimum.
    void setPreferredHeight(int iHeight) { m_preferredHeight = iHeight; updateGeometry(); }

    // Both scroll bars in the application's colours.
    void setBarPalette(const QList<tcPaletteItem*>& items);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int m_preferredHeight = 0;
};

} // namespace Vek
