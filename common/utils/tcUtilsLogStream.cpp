#include "common/utils/tcUtilsLogStream.h"

#include "common/utils/tcUtilsSafeWrite.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace Vek {

namespace {

// Fixed when the process starts.
const QString s_traceFileName = QStringLiteral("log_%1.txt")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")));

qint64 s_maxFileBytes = tcUtilsLogStream::MaxFileBytes;
bool s_enabled = true;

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
    // A pipe or a device under the kept name stays; the full trace goes.
    if (tcUtilsSafeWrite::target(kept).isEmpty() && !QFileInfo(kept).isSymLink()) {
        QFile::remove(s_traceFileName);
        return;
    }
    QFile::remove(kept);
    if (!QFile::rename(s_traceFileName, kept))
        QFile::remove(s_traceFileName);
}

// Text already in the file's encoding.
void writeEncoded(const char* pData, qint64 iSize, bool bLineEnd)
{
    if (!s_enabled)
        return;
    QFile& file = traceFile();
    if (!file.isOpen()) {
        // A file that cannot be opened, or a name that leads to anything but
        // a regular file, drops the text; the next write tries again.
        if (!tcUtilsSafeWrite::openAppend(file, s_traceFileName))
            return;
    }
    file.write(pData, iSize);
    if (bLineEnd) {
        file.flush();
        // Only at a line's end, so that no line is split over two files.
        // The position of an appending file is its size, without a call
        // to the system for every line.
        if (file.pos() >= s_maxFileBytes)
            rotate(file);
    }
}

void writeTrace(const QString& text)
{
    if (!s_enabled)
        return;
    const QByteArray encoded = text.toLocal8Bit();
    writeEncoded(encoded.constData(), encoded.size(), text.contains(QLatin1Char('\n')));
}

} // namespace

tcUtilsLogStream tcUtilsLogStream::hex(const QByteArray& bytes)
{
    if (!s_enabled)
        return *this;
    // ASCII reads the same in every local encoding; a whole picture is
    // written piece by piece, with no copy of it as text.
    static const char digits[] = "0123456789abcdef";
    char text[4096];
    const char* const data = bytes.constData();
    for (int at = 0; at < bytes.size();) {
        const int count = qMin(bytes.size() - at, int(sizeof(text) / 2));
        for (int i = 0; i < count; ++i) {
            const uchar byte = uchar(data[at + i]);
            text[2 * i] = digits[byte >> 4];
            text[2 * i + 1] = digits[byte & 0xF];
        }
        writeEncoded(text, 2 * count, false);
        at += count;
    }
    return *this;
}

tcUtilsLogStream tcUtilsLogStream::operator<<(const QString& text)
{
    writeTrace(text);
    return *this;
}

tcUtilsLogStream tcUtilsLogStream::operator<<(const QByteArray& bytes)
{
    if (!s_enabled)
        return *this;
    writeTrace(QString::fromUtf8(bytes));
    return *this;
}

tcUtilsLogStream tcUtilsLogStream::operator<<(char c)
{
    if (uchar(c) < 0x80) {
        writeEncoded(&c, 1, c == '\n');
        return *this;
    }
    writeTrace(QString(QLatin1Char(c)));
    return *this;
}

tcUtilsLogStream tcUtilsLogStream::operator<<(const char* text)
{
    if (!s_enabled)
        return *this;
    const qsizetype length = qstrlen(text);
    // Labels are ASCII, which every local encoding writes unchanged.
    if (std::all_of(text, text + length, [](char c) { return uchar(c) < 0x80; })) {
        writeEncoded(text, length, std::memchr(text, '\n', size_t(length)) != nullptr);
        return *this;
    }
    writeTrace(QString::fromUtf8(text, int(length)));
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

void tcUtilsLogStream::setEnabled(bool bEnabled)
{
    s_enabled = bEnabled;
}

} // namespace Vek
