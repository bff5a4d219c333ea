#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace Vek {

// A scratch world for one run of a program of the suite: its own home, XDG
// folders, temporary folder, data folder and working directory, and its own
// link of the binary in bin/ (the configuration file is written beside it).
// The program runs offscreen.
class benchProgramSandbox
{
public:
    explicit benchProgramSandbox(const QString& rProgram);

    bool isValid() const;
    QString path(const QString& rRelative) const;
    // Puts a link to rTarget beside the program, named rName.
    bool linkBeside(const QString& rTarget, const QString& rName) const;
    // Starts the program with the arguments in the sandbox; rExtra adds to
    // or replaces its environment.
    void start(QProcess& rProcess, const QStringList& rArguments,
               const QProcessEnvironment& rExtra = QProcessEnvironment()) const;

private:
    QTemporaryDir m_root;
    QString m_program;
};

} // namespace Vek
