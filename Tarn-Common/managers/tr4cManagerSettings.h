#pragma once

#include "common/utils/tcFileError.h"

#include <QObject>

namespace Vek {

// Keeps the user's settings between runs: read once during the
// application's initialisation, written when the last window closes.
class tr4cManagerSettings : public QObject
{
    Q_OBJECT
public:
    explicit tr4cManagerSettings(QObject* parent);

    void load();
    // True when the file was written, or could not be written but already
    // holds every setting as it is now (a read-only file, say: nothing is
    // lost); lastError() says why not.
    bool store();

    // True when the file was read; the live model then takes its locale.
    bool loadFile(const QString& path, const QString& scope);
    bool storeFile(const QString& path, const QString& scope);

    // Why the last store failed (no error after a success).
    tcFileError lastError() const { return m_lastError; }

private:
    // The file at path reads as the settings are now.
    static bool holds(const QString& path, const QString& scope);
    static QString filePath();

    tcFileError m_lastError;
};

} // namespace Vek
