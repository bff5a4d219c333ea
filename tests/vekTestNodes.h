#pragma once

// What a save or a load may find in a file's place, made in a scratch
// folder for the tests of the writers and readers that must leave it be.

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <sys/stat.h>

namespace Vek {

// Puts at rPath the node the tests' tables name: "pipe" (a named pipe),
// "link to a pipe" (a link to the named pipe rPipe, made here) or "link to a
// file" (a link to the regular file rFile, made here holding rContent).
// False when one of them cannot be made.
inline bool vekPutNode(const QString& rKind, const QString& rPath, const QString& rPipe, const QString& rFile,
                       const QByteArray& rContent = QByteArrayLiteral("old"))
{
    if (rKind == QLatin1String("pipe"))
        return mkfifo(QFile::encodeName(rPath).constData(), 0600) == 0;
    if (rKind == QLatin1String("link to a pipe"))
        return mkfifo(QFile::encodeName(rPipe).constData(), 0600) == 0 && QFile::link(rPipe, rPath);
    QFile file(rFile);
    return file.open(QIODevice::WriteOnly) && file.write(rContent) == rContent.size() && file.flush()
           && QFile::link(rFile, rPath);
}

} // namespace Vek
