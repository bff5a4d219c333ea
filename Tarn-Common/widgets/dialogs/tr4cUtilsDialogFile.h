#pragma once

#include <QString>

namespace Vek {

class tcDialogFile;

// What the firmware and session file dialogs and their trackers share: the
// application's look for the library dialog, the side-bar places, the
// configured sessions folder and the firmware folder.
class tr4cUtilsDialogFile
{
public:
    // Gives every named part of the dialog the style manager's look.
    static void applyLook(tcDialogFile* dialog);
    // The style manager's menu style sheet, for the views' context menus.
    static QString styleSheetMenu();
    // "Computer", the standard folders that exist, then the readable drives.
    static void updateBookmarks(tcDialogFile* dialog);
    // The "Sessions" folder of the configuration; empty without one.
    static QString sessionsFolder();
    // The "Firmware" folder in the configured data folder; empty without one.
    static QString firmwareFolder();
};

} // namespace Vek
