#pragma once

#include "common/utils/tcFileError.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>

namespace Vek {

// Decodes a picture that came from outside (the device's snapshot, a file
// named in a session) only after its header has passed two bounds, so that
// a few bytes declaring a huge picture never take its pixel memory: the
// picture may be no larger than the size asked for, and no larger than its
// bytes can hold. JPEG and PNG only.
class tr4cPictureReader
{
public:
    // No picture format packs more pixels into a byte: deflate's ceiling is
    // about 1032 to 1, at one bit a pixel.
    static constexpr qint64 MaxPixelsPerByte = 1032 * 8;

    // The largest picture file read by default.
    static constexpr qint64 DefaultMaxFileBytes = 64 << 20;

    // iMaxFileBytes bounds a file read with readFile.
    explicit tr4cPictureReader(const QSize& rMaximum, qint64 iMaxFileBytes = DefaultMaxFileBytes);

    // The picture in the bytes, or a null image with the reason in
    // errorString().
    QImage read(const QByteArray& rData);
    // The same for a file's contents, read through tcUtilsSafeRead: a
    // missing file, or one that is no regular file or beyond the bound,
    // gives a null image, with fileError() saying why.
    QImage readFile(const QString& rPath);
    tcFileError fileError() const { return m_fileError; }
    // The size the header declares when it passes the bounds; an invalid
    // size otherwise.
    QSize checkedSize(const QByteArray& rData);

    QString errorString() const { return m_error; }

    // A decode that another thread may call off: once *pCancelled is true
    // no picture comes out, and a PNG decoder gets no more bytes and gives
    // up at once (a JPEG one runs to its end).
    void setCancelFlag(const std::atomic<bool>* pCancelled) { m_cancelled = pCancelled; }

    // For tests and benchmarks: called on the decoding thread just before
    // each decode, to hold it or slow it down. Null for none.
    using DecodeHook = void (*)();
    static void setDecodeHook(DecodeHook pHook);

private:
    QSize m_maximum;
    qint64 m_maxFileBytes;
    // Format of the header checked last; the decoder is held to it.
    QByteArray m_format;
    QString m_error;
    tcFileError m_fileError;
    const std::atomic<bool>* m_cancelled = nullptr;
};

} // namespace Vek
