#pragma once

#include <QByteArray>
#include <QString>

namespace Vek {

// The telegram trace: every write goes at once to "log_<start time>.txt" in
// the working directory, which is created at the first write. A line that
// brings the file to MaxFileBytes or beyond ends it: it is kept as
// keptFileName() (replacing the one kept before) and a new file begins.
class tcUtilsLogStream
{
public:
    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

    tcUtilsLogStream operator<<(const QString& text);
    tcUtilsLogStream operator<<(const QByteArray& bytes);
    tcUtilsLogStream operator<<(char c);
    // UTF-8 text, as the QByteArray operator.
    tcUtilsLogStream operator<<(const char* text);
    // The bytes as toHex() text, as "<< bytes.toHex()" writes them, without
    // building that text.
    tcUtilsLogStream hex(const QByteArray& bytes);

    static QString fileName();
    static QString keptFileName();
    // For tests only: a smaller bound.
    static void setMaxFileBytes(qint64 iBytes);
    // For tests and fuzzing only: off, every write is dropped and no file is
    // made. The program never turns the trace off.
    static void setEnabled(bool bEnabled);
};

} // namespace Vek
