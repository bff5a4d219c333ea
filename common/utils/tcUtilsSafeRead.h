#pragma once

#include "common/utils/tcFileError.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <atomic>

class QFile;

namespace Vek {

// Every file the programs read from a name a user or a file can give goes
// through here, as every save goes through tcUtilsSafeWrite: only a regular
// file is read, the one a chain of links ends in, and only up to the bound
// its kind sets. A pipe, a device, a socket or a folder is refused without
// waiting for a writer or touching what is behind it; a link to nothing or
// links that go round are refused as such. The check is made on the file
// as it was opened, so nothing can be swapped in between.
class tcUtilsSafeRead
{
public:
    // Opens rFile (not yet open) read-only on rPath. False, with rFile
    // closed and *pError saying why, when rPath is not a regular file after
    // its links, is larger than iMaxBytes (Kind_TooLarge, with the bound as
    // the error's limit()) or cannot be opened. The file may still grow
    // after the check: a reader takes no more than iMaxBytes + 1 bytes.
    static bool open(QFile& rFile, const QString& rPath, qint64 iMaxBytes, tcFileError* pError = nullptr);
    // The whole file, opened as above and read to its end; false on any
    // refusal or a read error, and when it grew beyond iMaxBytes meanwhile.
    // A read on another thread stops between two blocks once *pCancelled is
    // true, false too.
    static bool readAll(const QString& rPath, qint64 iMaxBytes, QByteArray* pBytes, tcFileError* pError = nullptr,
                        const std::atomic<bool>* pCancelled = nullptr);
    // The error for a file of more than iMaxBytes.
    static tcFileError tooLarge(const QString& rPath, qint64 iMaxBytes);
    // What a node that is no regular file is, for a refusal's detail.
    static QString kindOfNode(mode_t mode);
};

} // namespace Vek
