#pragma once

// Checks on the look a widget took from the style manager.

#include "common/utils/tcUtilsApplication.h"

#include <QPalette>
#include <QWidget>

namespace Vek {

// Whether the widget's palette holds every entry of the list: applying the
// list once more changes nothing.
inline bool holdsPalette(const QWidget* pWidget, const QList<tcPaletteItem*>& rItems)
{
    if (!pWidget || rItems.isEmpty())
        return false;
    QPalette palette = pWidget->palette();
    tcUtilsApplication::applyPalette(palette, rItems);
    return palette == pWidget->palette();
}

} // namespace Vek
