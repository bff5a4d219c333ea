#pragma once

namespace Vek {

// The application utilities that reach the windows: the start-up wiring
// finds widgets and actions among them by class and object name.
class tr4cUtilsApplicationGui
{
public:
    // Connects the menu actions, found by object name among the windows, and
    // the communicator; run once at start-up after the main window exists.
    static void wireGui();
    // The File menu's Load and Save to the session manager; part of wireGui.
    static void wireSession();
};

} // namespace Vek
