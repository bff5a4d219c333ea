#pragma once

#include "common/utils/tcSingleton.h"

#include <QObject>
#include <QPointer>

namespace Vek {

class tr4cDialogFirmware;
class tr4cDialogRetrievingData;
class tr4cDialogTransfer;

// Owns the application's dialogs, children of the main window, and opens
// them on request. Reached through instance(); the main window must be
// registered with tcTrackerGui first, else the application ends.
class tr4cTrackerDialogMisc : public QObject, public tcSingleton<tr4cTrackerDialogMisc>
{
    Q_OBJECT
public:
    tr4cTrackerDialogMisc();

    // Shows or hides the retrieving-data dialog; no nested event loop.
    void setDialogRetrievingDataVisible(bool bVisible);
    bool isDialogRetrievingDataVisible() const;

    // The firmware dialog, run modally by whoever opens it.
    tr4cDialogFirmware* dialogFirmware();
    // The firmware update's progress window, for the firmware manager.
    tr4cDialogTransfer* dialogTransfer();

    void retranslate();

private:
    // The dialogs go with the main window; a new main window gets new ones.
    void createDialogs();

    QPointer<tr4cDialogFirmware> m_dialogFirmware;
    QPointer<tr4cDialogRetrievingData> m_dialogRetrievingData;
    QPointer<tr4cDialogTransfer> m_dialogTransfer;
};

} // namespace Vek
