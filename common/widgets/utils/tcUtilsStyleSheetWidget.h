#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace Vek {

// The one way a widget gets a style sheet (a source check fails on a direct
// call anywhere else), so that two savings hold wherever a sheet is set:
// - A window built hidden and rarely opened (a dialog) holds its sheets
//   until it is first shown: Qt keeps rules, a palette and a font (a few
//   KiB) for every widget under a sheet, shown or not.
// - A container declares the sheets it carries for the widgets built in
//   it: Qt parses a copy per widget that holds one, so those widgets get
//   none of their own.
class tcUtilsStyleSheetWidget
{
public:
    // Sets the widget's sheet: at once; kept while a holding root is above
    // it; not at all when a container above carries it.
    static void set(QWidget* pWidget, const QString& sheet);

    // The sheet the widget was given, whether it is set, waits for its
    // root's first showing or is carried by a container above.
    static QString styleSheet(const QWidget* pWidget);

    // Declares, before the widgets in pContainer are built, that a sheet
    // on it or above it has the rules of each of rCarried: a widget in it
    // given one of them gets none of its own.
    static void carry(QWidget* pContainer, const QStringList& rCarried);

    // Sets the container's combined sheet and carries rCarried, the sheets
    // whose rules it has, for the widgets built in it afterwards.
    static void setCombined(QWidget* pContainer, const QString& sheet, const QStringList& rCarried);

    // The sheet with rPrefix put before each of its selectors, so that its
    // rules reach only widgets below what rPrefix selects ("QComboBox ")
    // and outweigh rules the prefix would otherwise lose to. Comments go.
    static QString scoped(const QString& sheet, const QString& rPrefix);

    // From now on the sheets of pRoot and of the widgets in it wait for
    // release(pRoot), or for pRoot's first showing. A root that can call
    // release() before Qt lays it out for showing (setVisible) saves a
    // second layout.
    static void holdUntilShown(QWidget* pRoot);

    // Sets every sheet kept in pRoot, outer widgets first, and ends the
    // hold; later sheets are set at once. False, doing nothing, when pRoot
    // holds none.
    static bool release(QWidget* pRoot);
};

} // namespace Vek
