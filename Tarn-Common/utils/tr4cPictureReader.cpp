#include "Tarn-Common/utils/tr4cPictureReader.h"

#include "common/utils/tcUtilsSafeRead.h"

#include <QBuffer>
#include <QImageReader>

#include <cstring>

namespace Vek {

namespace {

std::atomic<tr4cPictureReader::DecodeHook> s_decodeHook{nullptr};

// The bytes for the PNG decoder, cut off once the decode is called off: it
// fails at its next read.
class CancellableDevice : public QIODevice
{
public:
    CancellableDevice(const QByteArray& rData, const std::atomic<bool>* pCancelled)
        : m_data(rData), m_cancelled(pCancelled)
    {
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_data.size(); }

protected:
    qint64 readData(char* pData, qint64 iMaxSize) override
    {
        if (m_cancelled && m_cancelled->load(std::memory_order_relaxed))
            return -1;
        const qint64 count = qMin(iMaxSize, qint64(m_data.size()) - pos());
        if (count <= 0)
            return count < 0 ? -1 : 0;
        std::memcpy(pData, m_data.constData() + pos(), size_t(count));
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray m_data;
    const std::atomic<bool>* m_cancelled;
};

} // namespace

void tr4cPictureReader::setDecodeHook(DecodeHook pHook)
{
    s_decodeHook.store(pHook);
}

tr4cPictureReader::tr4cPictureReader(const QSize& rMaximum, qint64 iMaxFileBytes)
    : m_maximum(rMaximum), m_maxFileBytes(iMaxFileBytes)
{
}

QSize tr4cPictureReader::checkedSize(const QByteArray& rData)
{
    m_error.clear();
    if (rData.isEmpty()) {
        m_error = QStringLiteral("no bytes");
        return QSize();
    }
    QBuffer buffer;
    buffer.setData(rData);
    buffer.open(QIODevice::ReadOnly);
    // Still pictures whose header gives the pixels decoded and whose decoder
    // fills every pixel: a drawing's cost has nothing to do with its size,
    // an animation is decoded onto its whole screen whatever its frame
    // declares, and a bitmap cut short keeps pixels nobody wrote. Told
    // apart by their first bytes, as their decoders do: asked to guess,
    // Qt loads every installed image plug-in to ask each.
    QByteArray format;
    if (rData.startsWith(QByteArray("\xff\xd8", 2)))
        format = "jpeg";
    else if (rData.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)))
        format = "png";
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    if (format.isEmpty() || !reader.canRead()) {
        m_error = QStringLiteral("no picture of a known format");
        return QSize();
    }
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        m_error = QStringLiteral("no picture header");
        return QSize();
    }
    if (size.width() > m_maximum.width() || size.height() > m_maximum.height()) {
        m_error = QStringLiteral("picture of %1x%2 beyond %3x%4")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(m_maximum.width())
                      .arg(m_maximum.height());
        return QSize();
    }
    if (qint64(size.width()) * size.height() > qint64(rData.size()) * MaxPixelsPerByte) {
        m_error = QStringLiteral("picture of %1x%2 in only %3 bytes").arg(size.width()).arg(size.height()).arg(rData.size());
        return QSize();
    }
    m_format = reader.format();
    return size;
}

QImage tr4cPictureReader::read(const QByteArray& rData)
{
    const QSize size = checkedSize(rData);
    if (!size.isValid())
        return QImage();
    if (const DecodeHook hook = s_decodeHook.load())
        hook();
    // Only a PNG decode is cut short: cut off, the JPEG decoder goes on
    // with blank data to the picture's end, saying that the file is corrupt.
    CancellableDevice device(rData, m_format == "png" ? m_cancelled : nullptr);
    QBuffer buffer;
    QIODevice* source = &device;
    if (m_format == "png") {
        device.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    } else {
        buffer.setData(rData);
        buffer.open(QIODevice::ReadOnly);
        source = &buffer;
    }
    QImageReader reader(source, m_format);
    reader.setAutoDetectImageFormat(false);
    QImage picture;
    // The header read once more; a reader that decodes another size than it
    // declared is not believed either.
    if (!reader.read(&picture) || picture.width() > size.width() || picture.height() > size.height()
        || (m_cancelled && m_cancelled->load())) {
        m_error = m_cancelled && m_cancelled->load() ? QStringLiteral("called off") : reader.errorString();
        if (m_error.isEmpty())
            m_error = QStringLiteral("picture not decoded");
        return QImage();
    }
    return picture;
}

QImage tr4cPictureReader::readFile(const QString& rPath)
{
    m_error.clear();
    m_fileError = tcFileError();
    // Only a regular file within the bound: a pipe named in a session must
    // not hold the window, nor a huge sparse file be read.
    QByteArray bytes;
    if (!tcUtilsSafeRead::readAll(rPath, m_maxFileBytes, &bytes, &m_fileError, m_cancelled)) {
        m_error = m_fileError.detail();
        return QImage();
    }
    return read(bytes);
}

} // namespace Vek
