#pragma once

#include "common/utils/tcFileError.h"

#include <QObject>

namespace Vek {

// Keeps the device manager's settings file (the interface language): read
// once during start-up, written when the last window closes.
class klManagerSettings : public QObject
{
    Q_OBJECT
public:
    explicit klManagerSettings(QObject* pParent = nullptr);
    ~klManagerSettings() override;

    void load();
    // True when the file was written, or could not be written but already
    // holds every setting as it is now (a read-only file, say: nothing is
    // lost); lastError() says why not.
    bool store();

    // True when the file existed and was read; the live model then takes
    // over its locale.
    bool loadFile(const QString& rPath, const QString& rScope);
    // True when the file was written or, unwritable, holds them already.
    bool storeFile(const QString& rPath, const QString& rScope);

    // Why the last store failed (no error after a success).
    tcFileError lastError() const { return m_lastError; }

private:
    // The file at rPath reads as the settings are now.
    static bool holds(const QString& rPath, const QString& rScope);
    static QString filePath();

    tcFileError m_lastError;
};

} // namespace Vek
