#include "common/utils/tcUtilsLogStream.h"

#include <QDateTime>
#include <QFile>

namespace Vek {

namespace {

// Fixed when the process starts.
const QString s_traceFileName = QStringLiteral("log_%1.txt")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")));

qint64 s_maxFileBytes = tcUtilsLogStream::MaxFileBytes;

QFile& traceFile()
{
    static QFile file;
    return file;
}

// A program left running for weeks must not fill the disk: a full trace
// replaces the one kept before it, and the next line starts a new file.
void rotate(QFile& rFile)
{
    rFile.close();
    const QString kept = tcUtilsLogStream::keptFileName();
    QFile::remove(kept);
    if (!QFile::rename(s_traceFileName, kept))
        QFile::remove(s_traceFileName);
}

void writeTrace(const QString& text)
{
    QFile& file = traceFile();
    if (!file.isOpen()) {
        file.setFileName(s_traceFileName);
        // A file that cannot be opened drops the text; the next write tries again.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            return;
    }
    file.write(text.toLocal8Bit());
    if (text.contains(QLatin1Char('\n'))) {
        file.flush();
        // Only at a line's end, so that no line is split over two files.
        // The position of an appending file is its size, without a call
        // to the system for every line.
        if (file.pos() >= s_maxFileBytes)
            rotate(file);
    }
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

QString tcUtilsLogStream::keptFileName()
{
    return s_traceFileName + QStringLiteral(".1");
}

void tcUtilsLogStream::setMaxFileBytes(qint64 iBytes)
{
    s_maxFileBytes = iBytes;
}

} // namespace Vek
