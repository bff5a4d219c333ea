#pragma once

class QFont;
class QToolButton;

namespace Vek {

class tcWidgetTitle;

// What the device manager's panels set up alike.
class klUtilsPanel
{
public:
    // Text beside a 24-pixel refresh icon.
    static void setUpRefreshButton(QToolButton* pButton);
    // The section-title sheet, and the grey palette and a bold 14-pixel copy
    // of rBase on every label inside the title.
    static void styleTitle(tcWidgetTitle* pTitle, const QFont& rBase);
};

} // namespace Vek
