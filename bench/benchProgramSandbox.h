#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace Vek {

// A scratch world for one run of the configuration application: its own
// home, XDG folders, temporary folder, data folder and working directory,
// and its own link of the binary (the configuration file is written beside
// it). The program runs offscreen.
class benchProgramSandbox
{
public:
    explicit benchProgramSandbox(const QString& rProgram);

    bool isValid() const;
    QString path(const QString& rRelative) const;
    // Starts the program with the arguments in the sandbox.
    void start(QProcess& rProcess, const QStringList& rArguments) const;

private:
    QTemporaryDir m_root;
    QString m_program;
};

} // namespace Vek
