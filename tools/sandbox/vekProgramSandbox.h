#pragma once

#include <QCommandLineOption>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace Vek {

// A scratch world for runs of a program of the suite: its own home, XDG
// folders, temporary folder, data folder ("data-folder") and working
// directory, and its own link of the binary in bin/ (the configuration file
// is written beside it). The program runs offscreen.
class vekProgramSandbox
{
public:
    // rName: the program's name in bin/; its file name when empty.
    explicit vekProgramSandbox(const QString& rProgram, const QString& rName = QString());

    bool isValid() const;
    QString path(const QString& rRelative) const;
    QString program() const;
    // Puts a link to rTarget beside the program, named rName.
    bool linkBeside(const QString& rTarget, const QString& rName) const;
    // A variable every run of this sandbox gets.
    void setVariable(const QString& rName, const QString& rValue);
    // The environment of a run: the caller's with the sandbox's folders,
    // the offscreen platform and the variables set.
    QProcessEnvironment environment() const;
    // Starts the program with the arguments in the sandbox; rExtra adds to
    // or replaces its environment.
    void start(QProcess& rProcess, const QStringList& rArguments,
               const QProcessEnvironment& rExtra = QProcessEnvironment()) const;
    // Starts the program with the arguments, in the process's own
    // environment and folder, with rFolder read-only: a read-only bind
    // mount in a mount namespace of its own, as permissions alone do not
    // stop root. False, starting nothing, where no such namespace can be made.
    bool startWithFolderReadOnly(QProcess& rProcess, const QString& rFolder, const QStringList& rArguments) const;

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
    QProcessEnvironment m_variables;
};

} // namespace Vek
