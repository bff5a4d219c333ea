#pragma once

#include "common/utils/tcFileError.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace Vek {

// What the headless code needs of the user interface: the freeze after an
// output change, the question after a lost connection, the retrieving-data
// indicator, for the translator and the menu manager the windows'
// retranslation, their closing and the configuration dialog, and for the
// session manager its question and file dialogs. The widget layer derives it and the
// application installs it; without one, nothing is shown and a lost
// connection is not re-established.
class tr4cInterfaceGui
{
public:
    // What the user chose when unsaved session changes would be dropped.
    enum SessionAnswer {
        SessionAnswer_Cancel,
        SessionAnswer_Save,
        SessionAnswer_Discard,
    };

    virtual ~tr4cInterfaceGui();

    // Disables what the user could touch; returns the objects disabled.
    virtual QList<QPointer<QObject>> haltBegin();
    // Enables again what haltBegin disabled and still exists.
    virtual void haltEnd(const QList<QPointer<QObject>>& rDisabled);
    // Asked after the device connection was lost: true to reconnect.
    virtual bool connectionLost();
    // Asked after an attempt to connect failed: true to try again.
    virtual bool reconnectFailed();
    // Asked after a completed firmware update restarted the device: true
    // to connect again.
    virtual bool reconnectAfterUpdate();
    // Shows or hides that data is being retrieved from the device.
    virtual void retrievingData(bool bActive);
    // Asked before unsaved session changes are dropped; a question that
    // cannot be shown counts as Cancel.
    virtual SessionAnswer sessionNotSaved();
    // Writes the session to the path given; no error when it was written.
    using SaveFunction = std::function<tcFileError(const QString&)>;

    // The session file to open; empty when none was chosen.
    virtual QString sessionOpenFileName();
    // The session file to save to, empty when none was chosen. The save
    // function writes the chosen file before the dialog closes: a failure
    // is shown over the dialog, which stays open for another name.
    virtual QString sessionSaveFileName(const SaveFunction& rSave);
    // Shows why a session file could not be loaded or saved.
    virtual void sessionFileFailed(const tcFileError& rError, bool bSave);
    // Tells that a loaded session had values out of range, now corrected.
    virtual void sessionValuesCorrected();
    // Tells once, after a load, which background pictures the session
    // names could not be read (each with why): those tracks show none.
    virtual void sessionBackgroundsNotRead(const QList<tcFileError>& rErrors);
    // After a language change: the open windows and dialogs take the texts
    // of the new translators.
    virtual void retranslate();
    // Closes every window; the last one's closing stores the settings.
    virtual void closeAllWindows();
    // Runs the configuration dialog modally; its result, -1 without one.
    virtual int execDialogConfiguration();

    // Null until the application installs one.
    static tr4cInterfaceGui* instance();
    // The previous interface stays with its owner.
    static void setInstance(tr4cInterfaceGui* pInterface);

    // Waits at most the milliseconds given for what the caller expects;
    // false when there is nothing to wait for.
    using HaltWait = std::function<bool(int)>;

    // Freezes the user interface for the milliseconds while events keep
    // being processed, in rounds of 100 ms. Between two rounds' events the
    // wait given, if any, takes the place of sleeping while it has
    // something to wait for, so that its caller's work goes on meanwhile.
    static void halt(int iMilliseconds, const HaltWait& rWait = HaltWait());

private:
    static tr4cInterfaceGui* s_instance;
};

} // namespace Vek
