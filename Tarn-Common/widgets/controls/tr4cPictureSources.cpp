#include "Tarn-Common/widgets/controls/tr4cPictureSources.h"

#include <QCoreApplication>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>

namespace Vek {

namespace {

// A file to decode, and scale where the size is valid.
struct Job
{
    QString path;
    QSize size;

    bool operator==(const Job& rOther) const { return path == rOther.path && size == rOther.size; }
};

QString scaledKey(const QString& rPath, const QSize& rSize)
{
    return QStringLiteral("%1@%2x%3").arg(rPath).arg(rSize.width()).arg(rSize.height());
}

// A picture scaled ahead, with its part that is not wholly transparent.
struct Scaled
{
    QImage image;
    QRect visible;
};

struct Store
{
    QMutex mutex;
    // Woken whenever the reader has finished a file.
    QWaitCondition read;
    QHash<QString, QImage> ready;
    QHash<QString, Scaled> scaled;
    QList<Job> queued;
    Job reading;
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
    const Job job{rPath, QSize()};
    if (s.reading == job)
        s.keepReading = true;
    if (s.shutDown || s.ready.contains(rPath) || s.reading == job || s.queued.contains(job))
        return;
    s.queued.append(job);
    startReader();
}

void tr4cPictureSources::prepareScaled(const QString& rPath, const QSize& rSize)
{
    if (rPath.isEmpty() || rSize.isEmpty())
        return;
    Store& s = store();
    QMutexLocker locker(&s.mutex);
    const Job job{rPath, rSize};
    if (s.reading == job)
        s.keepReading = true;
    if (s.shutDown || s.scaled.contains(scaledKey(rPath, rSize)) || s.reading == job || s.queued.contains(job))
        return;
    s.queued.prepend(job);
    startReader();
}

void tr4cPictureSources::startReader()
{
    Store& s = store();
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
        const Job job = s.queued.takeFirst();
        s.reading = job;
        s.keepReading = true;
        // A picture scaled ahead starts from the decoded one where it is held.
        QImage source = s.ready.value(job.path);
        const bool decode = source.isNull();
        if (!decode && !job.size.isValid()) {
            s.reading = Job();
            continue;
        }
        locker.unlock();
        if (decode)
            source = read(job.path);
        QImage image = source;
        QRect visible;
        if (job.size.isValid() && !source.isNull()) {
            if (source.size() != job.size)
                image = source.scaled(job.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            if (image.hasAlphaChannel())
                visible = visibleRect(image);
        }
        locker.relock();
        if (!image.isNull() && s.keepReading) {
            if (decode)
                s.ready.insert(job.path, source);
            if (job.size.isValid())
                s.scaled.insert(scaledKey(job.path, job.size), Scaled{image, visible});
        }
        s.reading = Job();
        s.read.wakeAll();
    }
    s.running = false;
}

QImage tr4cPictureSources::take(const QString& rPath)
{
    Store& s = store();
    QMutexLocker locker(&s.mutex);
    // Reading it again here would only take longer.
    while (!rPath.isEmpty() && s.reading.path == rPath)
        s.read.wait(&s.mutex);
    auto it = s.ready.find(rPath);
    if (it != s.ready.end()) {
        const QImage image = it.value();
        s.ready.erase(it);
        return image;
    }
    s.queued.removeAll(Job{rPath, QSize()});
    ++s.directReads;
    locker.unlock();
    return read(rPath);
}

QImage tr4cPictureSources::takeScaled(const QString& rPath, const QSize& rSize, QRect* pVisible)
{
    Store& s = store();
    QMutexLocker locker(&s.mutex);
    const Job job{rPath, rSize};
    while (s.reading == job)
        s.read.wait(&s.mutex);
    // Not started yet: the caller scales it now, the reader need not.
    s.queued.removeAll(job);
    // The decoded source stays for the sizes the window passes through while
    // it settles; what nobody takes is dropped with the other unused ones.
    const Scaled scaled = s.scaled.take(scaledKey(rPath, rSize));
    if (pVisible)
        *pVisible = scaled.visible;
    return scaled.image;
}

QRect tr4cPictureSources::visibleRect(const QImage& rImage)
{
    const QImage image = rImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // Nothing to see: one transparent pixel stands for it.
    if (right < 0)
        return QRect(0, 0, 1, 1);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool tr4cPictureSources::dropUnused()
{
    Store& s = store();
    QMutexLocker locker(&s.mutex);
    const bool any = !s.queued.isEmpty() || !s.ready.isEmpty() || !s.scaled.isEmpty();
    s.queued.clear();
    s.ready.clear();
    s.scaled.clear();
    s.keepReading = false;
    return any;
}

int tr4cPictureSources::readyCount()
{
    Store& s = store();
    QMutexLocker locker(&s.mutex);
    return s.ready.size();
}

int tr4cPictureSources::scaledReadyCount()
{
    Store& s = store();
    QMutexLocker locker(&s.mutex);
    return s.scaled.size();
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
