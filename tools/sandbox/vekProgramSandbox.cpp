/*
 * Runs a program from a private folder tree, with its home, XDG and temporary folders pointed
 * there. parseCommandLine() finds the binary, the constructor builds the tree and places the
 * binary in its bin folder, and isValid() tells whether that worked. Variables set before start()
 * join the environment it builds afresh for each run.
 */
#include "tools/sandbox/vekProgramSandbox.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTextStream>

#include <unistd.h>

namespace Vek {

vekProgramSandbox::vekProgramSandbox(const QString& rProgram, const QString& rName)
{
    for (const char* folder : {"home", "config", "data", "cache", "runtime", "tmp", "cwd", "bin", "data-folder"})
        QDir(m_root.path()).mkpath(QLatin1String(folder));
    // The XDG specification wants the runtime folder open to its owner alone.
    QFile(m_root.filePath("runtime")).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_program = m_root.filePath(QStringLiteral("bin/") + (rName.isEmpty() ? QFileInfo(rProgram).fileName() : rName));
    // A hard link where the file system allows it: the program must see its
    // own folder, and a copy of a sanitizer build is large.
    if (::link(QFile::encodeName(rProgram).constData(), QFile::encodeName(m_program).constData()) != 0
        && !QFile::copy(rProgram, m_program))
        m_program.clear();
}

bool vekProgramSandbox::isValid() const
{
    return m_root.isValid() && !m_program.isEmpty() && QFileInfo(m_program).isExecutable();
}

QString vekProgramSandbox::path(const QString& rRelative) const
{
    return m_root.filePath(rRelative);
}

QString vekProgramSandbox::program() const
{
    return m_program;
}

// Makes a symbolic link, so a relative target is resolved from the bin folder; false if the name
// is taken.
bool vekProgramSandbox::linkBeside(const QString& rTarget, const QString& rName) const
{
    return QFile::link(rTarget, path(QStringLiteral("bin/") + rName));
}

void vekProgramSandbox::setVariable(const QString& rName, const QString& rValue)
{
    m_variables.insert(rName, rValue);
}

QProcessEnvironment vekProgramSandbox::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", path("home"));
    environment.insert("XDG_CONFIG_HOME", path("config"));
    environment.insert("XDG_DATA_HOME", path("data"));
    environment.insert("XDG_CACHE_HOME", path("cache"));
    environment.insert("XDG_RUNTIME_DIR", path("runtime"));
    environment.insert("TMPDIR", path("tmp"));
    environment.insert("TARN40_DATA_DIRECTORY", path("data-folder"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // Inserted last, so a variable set by the caller replaces even HOME or the offscreen platform.
    for (const QString& key : m_variables.keys())
        environment.insert(key, m_variables.value(key));
    return environment;
}

void vekProgramSandbox::start(QProcess& rProcess, const QStringList& rArguments,
                              const QProcessEnvironment& rExtra) const
{
    QProcessEnvironment environment = this->environment();
    // These win over setVariable(), for this run only.
    for (const QString& key : rExtra.keys())
        environment.insert(key, rExtra.value(key));
    rProcess.setProcessEnvironment(environment);
    rProcess.setWorkingDirectory(path("cwd"));
    rProcess.start(m_program, rArguments);
}

// Unlike start(), leaves the environment and working directory as rProcess already has them. False
// means that the mounts were refused and rProcess was not started.
bool vekProgramSandbox::startWithFolderReadOnly(QProcess& rProcess, const QString& rFolder,
                                                const QStringList& rArguments) const
{
    // The shell takes the folder as $0 and the command as "$@". The folder is first bound onto
    // itself because only a mount point can be remounted read-only; exec then gives the shell's
    // process to the program.
    const QString wrapper =
            QStringLiteral("mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" && exec \"$@\"");
    const QStringList head = {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"), wrapper, rFolder};
    QProcess probe;
    // Tries the same mounts with a harmless command, since a failure inside rProcess would look
    // like the program's own.
    probe.start(QStringLiteral("unshare"), head + QStringList{QStringLiteral("true")});
    if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
        return false;
    rProcess.start(QStringLiteral("unshare"), head + QStringList{m_program} + rArguments);
    return true;
}

QString vekProgramSandbox::parseCommandLine(const QString& rName, const QCommandLineOption& rOption, int& rCount,
                                            const QCommandLineOption* pExtra, QString* pExtraValue)
{
    QCommandLineParser parser;
    const QCommandLineOption programOption(QStringLiteral("program"), QStringLiteral("The %1 binary.").arg(rName),
                                           QStringLiteral("path"),
                                           QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/") + rName);
    parser.addOption(rOption);
    parser.addOption(programOption);
    if (pExtra)
        parser.addOption(*pExtra);
    parser.addHelpOption();
    // Ends the process itself on --help or an unknown option.
    parser.process(*QCoreApplication::instance());
    if (pExtra && pExtraValue)
        *pExtraValue = parser.value(*pExtra);

    // Text that is no number gives 0, so "abc", "0" and "-5" all become 1.
    rCount = qMax(1, parser.value(rOption).toInt());
    // Empty if the file does not exist; symbolic links are resolved, so the constructor hard-links
    // the real binary.
    const QString program = QFileInfo(parser.value(programOption)).canonicalFilePath();
    if (program.isEmpty())
        QTextStream(stdout) << "No program at " << parser.value(programOption) << Qt::endl;
    return program;
}

} // namespace Vek
