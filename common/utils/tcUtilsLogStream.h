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

    static QString fileName();
    static QString keptFileName();
    // For tests only: a smaller bound.
    static void setMaxFileBytes(qint64 iBytes);
};

} // namespace Vek
