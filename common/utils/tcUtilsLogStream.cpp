#include "common/utils/tcUtilsLogStream.h"

#include <QDateTime>
#include <QFile>

namespace Vek {

namespace {

// Fixed when the process starts.
const QString s_traceFileName = QStringLiteral("log_%1.txt")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")));

void writeTrace(const QString& text)
{
    static QFile file;
    if (!file.isOpen()) {
        file.setFileName(s_traceFileName);
        // A file that cannot be opened drops the text; the next write tries again.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            return;
    }
    file.write(text.toLocal8Bit());
    if (text.contains(QLatin1Char('\n')))
        file.flush();
}

} // namespace

tcUtilsLogStream tcUtilsLogStream::operator<<(const QString& text)
{
    writeTrace(text);
    return *this;
}

tcUtilsLogStream tcUtilsLogStream::operator<<(const QByteArray& bytes)
{
    writeTrace(QString::fromUtf8(bytes));
    return *this;
}

tcUtilsLogStream tcUtilsLogStream::operator<<(char c)
{
    writeTrace(QString(QLatin1Char(c)));
    return *this;
}

QString tcUtilsLogStream::fileName()
{
    return s_traceFileName;
}

} // namespace Vek
