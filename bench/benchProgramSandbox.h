#pragma once

#include <QCommandLineOption>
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

    // Reads the command line shared by the process benchmarks: rOption (a
    // count with its default) and "program", by default rName in ../bin/
    // beside the benchmark. Returns the program's canonical path and the
    // count, or an empty path after saying why. A benchmark's own further
    // option, when given, hands back its value.
    static QString parseCommandLine(const QString& rName, const QCommandLineOption& rOption, int& rCount,
                                    const QCommandLineOption* pExtra = nullptr, QString* pExtraValue = nullptr);

private:
    QTemporaryDir m_root;
    QString m_program;
};

} // namespace Vek
