#pragma once

#include "common/utils/tcFileError.h"

#include <QString>

class QFile;

namespace Vek {

// Every file the programs save goes through here, so that no save writes
// into a pipe or a device, or replaces one with a regular file, whatever
// name or link leads to it. A link that ends in a regular file is followed:
// the file it names is the one written, and the link stays.
class tcUtilsSafeWrite
{
public:
    // The path to write for rPath: rPath itself when nothing is there yet or
    // when it is a regular file, the regular file a chain of links ends in.
    // Empty, with *pError of Kind_NotRegularFile, when rPath or the end of
    // its links is anything else (a pipe, a device, a socket, a folder); of
    // Kind_LinkBroken when a link leads nowhere or the links go round.
    static QString target(const QString& rPath, tcFileError* pError = nullptr);

    // Opens rFile (not yet open) on target(rPath) for appending, creating
    // the file when it is not there. Whatever is found at the moment of
    // opening must be a regular file: a pipe without a reader never blocks
    // the caller. False, with rFile closed, otherwise.
    static bool openAppend(QFile& rFile, const QString& rPath, tcFileError* pError = nullptr);
};

} // namespace Vek
