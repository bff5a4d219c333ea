#pragma once

#include <QObject>

class QThreadPool;

namespace Vek {

// Reads the configuration file into the configuration model at start-up and
// writes the model back, so the file exists in its current form after every
// start. A file that cannot be read leaves the model as it was.
class tr4cManagerConfiguration : public QObject
{
    Q_OBJECT
public:
    explicit tr4cManagerConfiguration(QObject* parent);
    ~tr4cManagerConfiguration() override;

    // Reads the file from the configuration folder, then from the
    // application's folder; without either the defaults stay.
    void load();
    // Writes the model to the file in the configuration folder. The text is
    // taken at once; the file is written and synced to the disk on a thread
    // of its own, one store after the other.
    void store();
    // Returns once every store begun has reached the file.
    void waitForStored();

    // True when the file was read; the live model then takes its
    // Communication values.
    bool loadFile(const QString& path, const QString& scope);
    bool storeFile(const QString& path, const QString& scope);

private:
    static QString filePath();

    QThreadPool* m_writer = nullptr;
};

} // namespace Vek
