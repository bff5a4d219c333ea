#include "Tarn-Common/widgets/controls/tr4cPictureSources.h"

#include <QCoreApplication>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QThreadPool>
#include <QWaitCondition>

namespace Vek {

namespace {

struct Store
{
    QMutex mutex;
    // Woken whenever the reader has finished a file.
    QWaitCondition read;
    QHash<QString, QImage> ready;
    QStringList queued;
    QString reading;
    // Cleared by a drop while the file is read, set again by a new prepare.
    bool keepReading = false;
    bool running = false;
    bool shutDown = false;
    int directReads = 0;
    QThreadPool pool;

    Store() { pool.setMaxThreadCount(1); }
};

Store& store()
{
    static Store s_store;
    return s_store;
}

bool hasTranslucentPixels(const QImage& rImage)
{
    for (int y = 0; y < rImage.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rImage.constScanLine(y));
        for (int x = 0; x < rImage.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return true;
        }
    }
    return false;
}

} // namespace

QImage tr4cPictureSources::read(const QString& rPath)
{
    // Read past the pixmap cache, which would keep every state's picture.
    QImage image = QImageReader(rPath).read();
    if (image.isNull())
        return image;
    // What a pixmap would convert it to on the painting thread: premultiplied
    // where some pixel lets the background through, opaque otherwise.
    if (image.hasAlphaChannel()) {
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        if (!hasTranslucentPixels(image))
            image.convertTo(QImage::Format_RGB32);
    } else {
        image.convertTo(QImage::Format_RGB32);
    }
    return image;
}

void tr4cPictureSources::prepare(const QString& rPath)
{
    if (rPath.isEmpty())
        return;
    Store& s = store();
    QMutexLocker locker(&s.mutex);
    if (s.reading == rPath)
        s.keepReading = true;
    if (s.shutDown || s.ready.contains(rPath) || s.reading == rPath || s.queued.contains(rPath))
        return;
    s.queued.append(rPath);
    if (s.running)
        return;
    s.running = true;
    // The reader must be done before the application's resources go.
    static const bool s_shutDownAtExit = [] {
        qAddPostRoutine(&tr4cPictureSources::shutDown);
        return true;
    }();
    Q_UNUSED(s_shutDownAtExit)
    s.pool.start(&tr4cPictureSources::readQueued);
}

void tr4cPictureSources::readQueued()
{
    Store& s = store();
    QMutexLocker locker(&s.mutex);
    while (!s.queued.isEmpty()) {
        const QString path = s.queued.takeFirst();
        s.reading = path;
        s.keepReading = true;
        locker.unlock();
        QImage image = read(path);
        locker.relock();
        if (!image.isNull() && s.keepReading)
            s.ready.insert(path, image);
        s.reading.clear();
        s.read.wakeAll();
    }
    s.running = false;
}

QImage tr4cPictureSources::take(const QString& rPath)
{
    Store& s = store();
    QMutexLocker locker(&s.mutex);
    // Reading it again here would only take longer.
    while (!rPath.isEmpty() && s.reading == rPath)
        s.read.wait(&s.mutex);
    auto it = s.ready.find(rPath);
    if (it != s.ready.end()) {
        const QImage image = it.value();
        s.ready.erase(it);
        return image;
    }
    s.queued.removeAll(rPath);
    ++s.directReads;
    locker.unlock();
    return read(rPath);
}

bool tr4cPictureSources::dropUnused()
{
    Store& s = store();
    QMutexLocker locker(&s.mutex);
    const bool any = !s.queued.isEmpty() || !s.ready.isEmpty();
    s.queued.clear();
    s.ready.clear();
    s.keepReading = false;
    return any;
}

int tr4cPictureSources::readyCount()
{
    Store& s = store();
    QMutexLocker locker(&s.mutex);
    return s.ready.size();
}

bool tr4cPictureSources::isReading()
{
    Store& s = store();
    QMutexLocker locker(&s.mutex);
    return s.running;
}

int tr4cPictureSources::directReadCount()
{
    Store& s = store();
    QMutexLocker locker(&s.mutex);
    return s.directReads;
}

void tr4cPictureSources::shutDown()
{
    Store& s = store();
    {
        QMutexLocker locker(&s.mutex);
        s.shutDown = true;
        s.queued.clear();
    }
    s.pool.waitForDone();
    dropUnused();
}

} // namespace Vek
