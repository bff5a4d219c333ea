#pragma once

#include "common/widgets/controls/tcFileSelector.h"

namespace Vek {

// The firmware dialog's file row: browsing runs the firmware file dialog,
// loads and checks the chosen file through the firmware manager and only
// then shows and records its path (the backend "Firmware" item's "Path");
// clearing empties both. It lives with the dialogs, whose notices it shows.
class tr4cFileSelector : public tcFileSelector
{
    Q_OBJECT
public:
    explicit tr4cFileSelector(QWidget* parent);

    // What browsing does with the chosen path: an empty one changes
    // nothing; a file the manager refuses gets the "Invalid firmware file"
    // notice, with why when that is known, and leaves field and model as
    // they were (but for a file that changed while it was read, after the
    // one before was let go: the field is then cleared). False unless
    // recorded.
    bool selectFile(const QString& rPath);

public slots:
    void slotDialog() override;
    void slotClear() override;

private:
    static void recordPath(const QString& rPath);
    // The model holds a loaded file's bytes.
    static bool hasFirmware();
};

} // namespace Vek
