#pragma once

#include "common/utils/tcFileError.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

namespace Vek {

class tcModelDataSerializer;
class tr4cModelRuntime;

// Saves the runtime model (the user's session) to a session file and loads
// it back; after every load that succeeded the communicator pushes the
// session to the device. A load or save from the menu that fails says why.
// Owns the question that protects unsaved changes.
class tr4cManagerSession : public QObject
{
    Q_OBJECT
public:
    // Document type name of session files.
    static const QString Scope;

    explicit tr4cManagerSession(QObject* parent);

    // True when the caller must stop because the session is still unsaved;
    // only Discard, a successful Save or a session without changes lets it
    // go on.
    bool askUnsavedSession();
    // Whether the session differs from what was last saved or loaded, or
    // with no file from the device's state, as the runtime model tells.
    bool isModified() const;
    // What a session file of the model would hold.
    static QByteArray content(const tr4cModelRuntime& rModel);
    // The largest session file a model of rLayout's layout can be written
    // as (hand's edits allowed); a larger one is refused from its size.
    static qint64 maxFileSize(const tr4cModelRuntime& rLayout);

    // While set, the question counts as answered: the windows closing for
    // an exit that was already asked about do not ask again.
    void setLeaving(bool bLeaving) { m_leaving = bLeaving; }
    // The file of the current session; empty before any load or save.
    QString currentPath() const;
    // Reads the file into a scratch model and only on success hands its
    // values to the live session; false leaves the session, its path and
    // its modified flag as they were.
    bool loadFile(const QString& path);
    // Writes the session; false (nothing shown) keeps it modified and on
    // its former path, and keeps the previous file.
    bool saveFile(const QString& path);
    // True while loadFile reads a file: the status poll stays away.
    bool isLoading() const { return m_loading; }
    // For tests that play a load around the communicator.
    void setLoading(bool bLoading) { m_loading = bLoading; }

public slots:
    void slotProjectLoad();
    void slotProjectLoad(const QString& path);
    void slotProjectSave();
    void slotProjectSaveAs();

protected:
    // Called on every load and save before the serializer runs.
    virtual void prepareSerializer(tcModelDataSerializer& serializer);

private:
    // The background pictures of the loaded session that are there but
    // cannot be read, each with why.
    static QList<tcFileError> backgroundsNotRead();
    // A load that fails is shown and sends nothing: the device keeps what
    // the unchanged session gave it. One that had to correct values says
    // so after the push.
    void loadAndSync(const QString& path);
    // Saves to a path that was not asked for, showing a failure.
    void saveAndReport(const QString& path);

    bool m_loading = false;
    bool m_leaving = false;
    bool m_corrected = false;
    tcFileError m_lastError;
};

} // namespace Vek
