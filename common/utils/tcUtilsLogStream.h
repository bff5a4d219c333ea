#pragma once

#include <QByteArray>
#include <QString>

namespace Vek {

// The telegram trace: every write goes at once to "log_<start time>.txt" in
// the working directory, which is created at the first write.
class tcUtilsLogStream
{
public:
    tcUtilsLogStream operator<<(const QString& text);
    tcUtilsLogStream operator<<(const QByteArray& bytes);
    tcUtilsLogStream operator<<(char c);

    static QString fileName();
};

} // namespace Vek
