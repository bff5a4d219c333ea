#pragma once

#include <QApplication>

#include <memory>

class QLockFile;

namespace Vek {

// A widgets application that knows whether another copy of the same
// program runs for the same user. The copy that starts first holds a lock
// file in the temporary folder, named after the program's path and the
// user; the lock dies with its process, however that ends. Nothing is
// sent to the running copy.
class klSingleApplication : public QApplication
{
    Q_OBJECT
public:
    klSingleApplication(int& argc, char** argv);
    ~klSingleApplication() override;

    // True when another copy held the lock at construction; false also when
    // the lock could not be written.
    bool isRunning() const { return m_running; }
    QString lockFilePath() const;

    // The lock file of a program file for the current user; empty when
    // there is no temporary folder.
    static QString lockFilePath(const QString& rProgramPath);

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_running = false;
};

} // namespace Vek
