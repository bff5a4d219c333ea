#pragma once

#include "common/utils/tcSingleton.h"

#include <QObject>
#include <QPointer>

namespace Vek {

class tr4cDialogConfiguration;
class tr4cDialogDeviceName;
class tr4cDialogFirmware;
class tr4cDialogFramePositions;
class tr4cDialogNetwork;
class tr4cDialogOutputSdi3g;
class tr4cDialogPresetSave;
class tr4cDialogRetrievingData;
class tr4cDialogTransfer;
class tr4cDialogTriggers;

// Owns the application's dialogs, children of the main window, and opens
// them on request. Reached through instance(); the main window must be
// registered with tcTrackerGui first, else the application ends.
class tr4cTrackerDialogMisc : public QObject, public tcSingleton<tr4cTrackerDialogMisc>
{
    Q_OBJECT
public:
    tr4cTrackerDialogMisc();

    int execDialogConfiguration();
    int execDialogFirmware();
    int execDialogFramePositions();
    // Fills the dialog with the backend's device name first.
    void execDialogDeviceName();
    int execDialogNetwork();
    int execDialogOutputSdi3g();
    int execDialogPresetSave();
    int execDialogTriggers();

    // Shows or hides the retrieving-data dialog; no nested event loop.
    void setDialogRetrievingDataVisible(bool bVisible);
    bool isDialogRetrievingDataVisible() const;

    // The firmware dialog, run modally by whoever opens it.
    tr4cDialogFirmware* dialogFirmware();
    // The firmware update's progress window, for the firmware manager.
    tr4cDialogTransfer* dialogTransfer();

public slots:
    // Every dialog, hidden ones included, in member order; the translator
    // calls it after a change of language.
    void retranslate();

private:
    // The dialogs go with the main window; a new main window gets new ones.
    void createDialogs();

    QPointer<tr4cDialogRetrievingData> m_dialogRetrievingData;
    QPointer<tr4cDialogPresetSave> m_dialogPresetSave;
    QPointer<tr4cDialogConfiguration> m_dialogConfiguration;
    QPointer<tr4cDialogDeviceName> m_dialogDeviceName;
    QPointer<tr4cDialogFirmware> m_dialogFirmware;
    QPointer<tr4cDialogFramePositions> m_dialogFramePositions;
    QPointer<tr4cDialogNetwork> m_dialogNetwork;
    QPointer<tr4cDialogOutputSdi3g> m_dialogOutputSdi3g;
    QPointer<tr4cDialogTransfer> m_dialogTransfer;
    QPointer<tr4cDialogTriggers> m_dialogTriggers;
};

} // namespace Vek
