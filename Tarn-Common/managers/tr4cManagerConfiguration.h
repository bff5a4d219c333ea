#pragma once

#include <QObject>

namespace Vek {

// Reads the configuration file into the configuration model at start-up and
// writes the model back, so the file exists in its current form after every
// start. A file that cannot be read leaves the model as it was.
class tr4cManagerConfiguration : public QObject
{
    Q_OBJECT
public:
    explicit tr4cManagerConfiguration(QObject* parent);

    // Reads the file from the configuration folder, then from the
    // application's folder; without either the defaults stay.
    void load();
    // Writes the model to the file in the configuration folder.
    void store();

    // True when the file was read; the live model then takes its
    // Communication values.
    bool loadFile(const QString& path, const QString& scope);
    bool storeFile(const QString& path, const QString& scope);

private:
    static QString filePath();
};

} // namespace Vek
