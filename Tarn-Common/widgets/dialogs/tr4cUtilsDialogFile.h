#pragma once

#include "common/utils/tcPaletteItem.h"

#include <QList>
#include <QString>

namespace Vek {

class tcDialogFile;

// What the firmware and session file dialogs and their trackers share: the
// application's look for the library dialog, the side-bar places and the
// configured sessions folder.
class tr4cUtilsDialogFile
{
public:
    enum Palette { PaletteWindow, PaletteLabel, PaletteItemView, PaletteScrollBar, PaletteTreeView };

    // The look of the style manager: a style sheet by its resource path and
    // a palette list. The one place that asks it for the file dialogs.
    static QString styleSheet(const QString& resourcePath);
    static QList<tcPaletteItem> palette(Palette ePalette);

    // Gives every named part of the dialog its look.
    static void applyLook(tcDialogFile* dialog);
    // "Computer", the standard folders that exist, then the readable drives.
    static void updateBookmarks(tcDialogFile* dialog);
    // The "Sessions" folder of the configuration; empty without one.
    static QString sessionsFolder();
};

} // namespace Vek
