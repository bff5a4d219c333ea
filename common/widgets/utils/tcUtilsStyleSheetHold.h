#pragma once

#include <QString>

class QWidget;

namespace Vek {

// Style sheets of a window or page that is built hidden wait until it is
// first shown: Qt keeps rules, a palette and a font (a few KiB) for every
// widget under a sheet, shown or not, and most windows are never opened.
class tcUtilsStyleSheetHold
{
public:
    // From now on the sheets of pRoot and of the widgets in it wait for
    // release(pRoot), or for pRoot's first showing. A root that can call
    // release() before Qt lays it out for showing (setVisible) saves a
    // second layout.
    static void holdUntilShown(QWidget* pRoot);

    // Sets the widget's sheet at once, or keeps it while a holding root is
    // above the widget.
    static void setStyleSheet(QWidget* pWidget, const QString& sheet);

    // The sheet the widget has, or is given once its root is released.
    static QString styleSheet(const QWidget* pWidget);

    // Sets every sheet kept in pRoot, outer widgets first, and ends the
    // hold; later sheets are set at once. False, doing nothing, when pRoot
    // holds none.
    static bool release(QWidget* pRoot);
};

} // namespace Vek
