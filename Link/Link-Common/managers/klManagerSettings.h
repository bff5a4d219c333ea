#pragma once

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
    void store();

    // True when the file existed and was read; the live model then takes
    // over its locale.
    bool loadFile(const QString& rPath, const QString& rScope);
    // True when the file was written.
    bool storeFile(const QString& rPath, const QString& rScope);

private:
    static QString filePath();
};

} // namespace Vek
