#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace Vek {

// Pictures decoded from their files ahead of their first showing, by one
// reader thread, so that the paint that first shows one only has to scale
// it; where the size it shows at is known ahead, the reader scales it too.
// Each decoded picture is handed over once and then forgotten; a picture
// asked for before the reader has it is decoded by the caller, or waited
// for while the reader is on it, so the answer is always at once.
class tr4cPictureSources
{
public:
    // Queues the file for reading, after those queued before; a file held,
    // queued or being read is not read again.
    static void prepare(const QString& rPath);
    // The file's picture, in the format a pixmap keeps; null where the file
    // cannot be read.
    static QImage take(const QString& rPath);
    // Queues the file's picture scaled to the size, ahead of the files
    // queued for decoding only: a paint is about to show it.
    static void prepareScaled(const QString& rPath, const QSize& rSize);
    // The picture scaled by the reader, waited for while the reader is on
    // it; null where it was not asked for. Its decoded source stays held.
    // With pVisible, also its part that is not wholly transparent (invalid
    // where the picture has no alpha channel).
    static QImage takeScaled(const QString& rPath, const QSize& rSize, QRect* pVisible = nullptr);
    // The smallest rectangle holding every pixel that is not wholly
    // transparent; the first pixel where there is none.
    static QRect visibleRect(const QImage& rImage);
    // Forgets the pictures read and never taken, and those still queued;
    // whether there were any.
    static bool dropUnused();

    // Pictures read ahead and not taken yet.
    static int readyCount();
    // Scaled pictures made ahead and not taken yet.
    static int scaledReadyCount();
    // True while the reader has files to read.
    static bool isReading();
    // Pictures decoded by callers of take(), because the reader had not
    // read them yet.
    static int directReadCount();

private:
    static QImage read(const QString& rPath);
    static void readQueued();
    // Under the store's lock.
    static void startReader();
    static void shutDown();
};

} // namespace Vek
