#pragma once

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
    void store();

    // True when the file was read; the live model then takes its locale.
    bool loadFile(const QString& path, const QString& scope);
    bool storeFile(const QString& path, const QString& scope);

private:
    static QString filePath();
};

} // namespace Vek
