#include "Tarn-Common/widgets/controls/tr4cManagerPictures.h"

#include "common/utils/tcUtilsMemory.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QMutexLocker>
#include <QPointer>
#include <QRunnable>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace Vek {

namespace {

QPointer<tr4cManagerPictures> s_instance;

void endInstance()
{
    delete s_instance.data();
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

qint64 pixmapBytes(const QPixmap& rPixmap)
{
    return qint64(rPixmap.width()) * rPixmap.height() * rPixmap.depth() / 8;
}

} // namespace

// One read, a task of the manager's pool. One that the pool has not
// started is taken back to be read on the waiting thread, or dropped.
class tr4cManagerPictures::Read : public QRunnable
{
public:
    Read(tr4cManagerPictures* pManager, const QString& rPath, const QSize& rSize, quint64 iId)
        : m_manager(pManager), m_path(rPath), m_size(rSize), m_id(iId)
    {
    }

    void run() override { m_manager->perform(m_path, m_size, m_id); }

private:
    tr4cManagerPictures* m_manager;
    QString m_path;
    QSize m_size;
    quint64 m_id;
};

tr4cManagerPictures::tr4cManagerPictures(QObject* parent) : QObject(parent)
{
    m_pool.setMaxThreadCount(1);
    m_keepTimer = new QTimer(this);
    m_keepTimer->setSingleShot(true);
    connect(m_keepTimer, &QTimer::timeout, this, &tr4cManagerPictures::dropUnused);
}

tr4cManagerPictures::~tr4cManagerPictures()
{
    shutDown();
}

tr4cManagerPictures* tr4cManagerPictures::instance()
{
    if (!s_instance && QCoreApplication::instance() && !QCoreApplication::closingDown()) {
        s_instance = new tr4cManagerPictures();
        // Before the application's resources and the platform's pixmaps go.
        qAddPostRoutine(&endInstance);
    }
    return s_instance.data();
}

QString tr4cManagerPictures::scaledKey(const QString& rPath, const QSize& rSize)
{
    return QStringLiteral("%1@%2x%3").arg(rPath).arg(rSize.width()).arg(rSize.height());
}

QString tr4cManagerPictures::madeKey(const QString& rPath, const QPixmap& rPixmap, const QSize& rSize, double dRatio)
{
    const QString source = rPath.isEmpty() ? QString::number(rPixmap.cacheKey()) : rPath;
    return QStringLiteral("%1@%2x%3@%4").arg(source).arg(rSize.width()).arg(rSize.height()).arg(dRatio);
}

QImage tr4cManagerPictures::decode(const QString& rPath)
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

void tr4cManagerPictures::prepare(const QString& rPath)
{
    if (rPath.isEmpty())
        return;
    QMutexLocker locker(&m_mutex);
    if (m_shutDown)
        return;
    auto pending = m_pending.find(rPath);
    if (pending != m_pending.end()) {
        pending->wanted = true;
        return;
    }
    auto held = m_sources.find(rPath);
    if (held != m_sources.end()) {
        held->used = ++m_uses;
        return;
    }
    queue(rPath, QSize());
}

void tr4cManagerPictures::prepareScaled(const QString& rPath, const QSize& rSize)
{
    if (rPath.isEmpty() || rSize.isEmpty())
        return;
    const QString key = scaledKey(rPath, rSize);
    QMutexLocker locker(&m_mutex);
    if (m_shutDown)
        return;
    auto pending = m_pending.find(key);
    if (pending != m_pending.end()) {
        pending->wanted = true;
        return;
    }
    auto held = m_scaled.find(key);
    if (held != m_scaled.end()) {
        held->used = ++m_uses;
        return;
    }
    queue(rPath, rSize);
}

void tr4cManagerPictures::queue(const QString& rPath, const QSize& rSize)
{
    const quint64 id = ++m_readIds;
    auto* read = new Read(this, rPath, rSize, id);
    Pending pending;
    pending.read = read;
    pending.id = id;
    pending.path = rPath;
    m_pending.insert(rSize.isValid() ? scaledKey(rPath, rSize) : rPath, pending);
    // A picture a paint is about to show goes before those read ahead.
    m_pool.start(read, rSize.isValid() ? 1 : 0);
}

void tr4cManagerPictures::perform(const QString& rPath, const QSize& rSize, quint64 iId)
{
    const QString key = rSize.isValid() ? scaledKey(rPath, rSize) : rPath;
    QMutexLocker locker(&m_mutex);
    auto pending = m_pending.find(key);
    // Dropped before it began.
    if (pending == m_pending.end() || pending->id != iId)
        return;
    pending->begun = true;
    pending->read = nullptr;
    // A picture scaled ahead starts from the decoded one where it is held.
    QImage source = m_sources.value(rPath).image;
    const bool decodeHere = source.isNull();
    if (!decodeHere && !rSize.isValid()) {
        m_pending.erase(pending);
        m_readEnded.wakeAll();
        return;
    }
    locker.unlock();
    if (decodeHere)
        source = decode(rPath);
    QImage image = source;
    QRect visible;
    if (rSize.isValid() && !source.isNull()) {
        if (source.size() != rSize)
            image = source.scaled(rSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (image.hasAlphaChannel())
            visible = visibleRect(image);
    }
    locker.relock();
    if (decodeHere) {
        ++m_reads;
        if (QThread::currentThread() == thread())
            ++m_directReads;
    }
    pending = m_pending.find(key);
    const bool mine = pending != m_pending.end() && pending->id == iId;
    const bool wanted = mine && pending->wanted;
    if (mine)
        m_pending.erase(pending);
    m_readEnded.wakeAll();
    if (!wanted || image.isNull())
        return;
    const quint64 used = ++m_uses;
    if (decodeHere)
        m_sources.insert(rPath, Held{source, QRect(), used});
    if (rSize.isValid())
        m_scaled.insert(key, Held{image, visible, used});
    // The rule's bound holds for what the reader adds as well.
    QMetaObject::invokeMethod(this, [this] { trim(m_unusedBudget); }, Qt::QueuedConnection);
}

void tr4cManagerPictures::waitForRead(const QString& rKey, quint64 iId)
{
    for (;;) {
        const auto pending = m_pending.constFind(rKey);
        if (pending == m_pending.cend() || pending->id != iId)
            return;
        m_readEnded.wait(&m_mutex);
    }
}

void tr4cManagerPictures::settle(const QString& rKey, bool bCancelQueued)
{
    QMutexLocker locker(&m_mutex);
    auto pending = m_pending.find(rKey);
    if (pending == m_pending.end())
        return;
    if (!pending->begun) {
        // Still the pool's until it begins, which it cannot while the
        // mutex is held here.
        Read* read = m_pool.tryTake(pending->read) ? pending->read : nullptr;
        if (bCancelQueued) {
            // One the reader has just taken up finds itself gone.
            m_pending.erase(pending);
            locker.unlock();
            delete read;
            return;
        }
        if (read) {
            // Reading it again here would only take longer than reading it
            // now: not started, it is read here, at once.
            locker.unlock();
            read->run();
            delete read;
            return;
        }
    }
    waitForRead(rKey, pending->id);
}

QImage tr4cManagerPictures::take(const QString& rPath)
{
    if (rPath.isEmpty())
        return QImage();
    // The reader may be decoding it to scale it: its source is this one.
    {
        QMutexLocker locker(&m_mutex);
        QList<QPair<QString, quint64>> scaling;
        for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
            if (it->begun && it->path == rPath && it.key() != rPath)
                scaling.append(qMakePair(it.key(), it->id));
        }
        for (const auto& read : scaling)
            waitForRead(read.first, read.second);
    }
    settle(rPath, false);
    {
        QMutexLocker locker(&m_mutex);
        auto held = m_sources.find(rPath);
        if (held != m_sources.end()) {
            const QImage image = held->image;
            m_sources.erase(held);
            return image;
        }
        ++m_reads;
        ++m_directReads;
    }
    return decode(rPath);
}

QImage tr4cManagerPictures::takeScaled(const QString& rPath, const QSize& rSize, QRect* pVisible)
{
    const QString key = scaledKey(rPath, rSize);
    // Not started yet: the caller scales it now, the reader need not.
    settle(key, true);
    QMutexLocker locker(&m_mutex);
    // The decoded source stays for the sizes the window passes through while
    // it settles; what nobody takes goes by the rule.
    const Held scaled = m_scaled.take(key);
    if (pVisible)
        *pVisible = scaled.visible;
    return scaled.image;
}

tr4cManagerPictures::Made tr4cManagerPictures::made(const QString& rPath, const QPixmap& rPixmap, const QSize& rSize,
                                                    double dRatio)
{
    const QString key = madeKey(rPath, rPixmap, rSize, dRatio);
    auto held = m_made.find(key);
    if (held != m_made.end()) {
        QMutexLocker locker(&m_mutex);
        held->used = ++m_uses;
        return held->made;
    }
    // Scaled ahead by the reader where it could; otherwise here.
    QPixmap whole;
    // Where the reader scaled it, it found the visible part as well.
    QRect visible;
    if (!rPath.isEmpty()) {
        whole = QPixmap::fromImage(takeScaled(rPath, rSize, &visible));
        if (!whole.isNull())
            whole.setDevicePixelRatio(dRatio);
    }
    if (whole.isNull()) {
        whole = rPath.isEmpty() ? rPixmap : QPixmap::fromImage(take(rPath));
        if (!whole.isNull() && whole.size() != rSize) {
            whole = whole.scaled(rSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            whole.setDevicePixelRatio(dRatio);
            ++m_paintScaleCount;
        }
    }
    ++m_makeCount;
    if (whole.isNull())
        return Made();
    const Made picture = cropped(whole, dRatio, visible);
    // Room for it, once no panel shows it.
    trim(m_unusedBudget - pixmapBytes(picture.pixmap));
    QMutexLocker locker(&m_mutex);
    m_made.insert(key, HeldMade{picture, ++m_uses});
    return picture;
}

tr4cManagerPictures::Made tr4cManagerPictures::cropped(const QPixmap& rPicture, double dRatio, QRect visible) const
{
    // The part's corner on whole device-independent pixels, so that it is
    // still drawn by a copy; at a fractional ratio the whole is kept.
    const int step = qRound(dRatio);
    if (!rPicture.hasAlphaChannel() || step < 1 || !qFuzzyCompare(dRatio, double(step)))
        return {rPicture, QPoint()};
    if (!visible.isValid())
        visible = visibleRect(rPicture.toImage());
    const QPoint corner(visible.left() - visible.left() % step, visible.top() - visible.top() % step);
    QPixmap part = rPicture.copy(QRect(corner, visible.bottomRight()));
    part.setDevicePixelRatio(dRatio);
    return {part, corner};
}

QRect tr4cManagerPictures::visibleRect(const QImage& rImage)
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

void tr4cManagerPictures::keepAlive()
{
    m_keepTimer->start(m_keepDelay);
}

bool tr4cManagerPictures::dropUnused()
{
    const bool cancelled = cancelReads();
    const bool dropped = trim(0) || cancelled;
    // What a read-back or a burst of changes freed would otherwise stay
    // with the program as free heap.
    if (dropped)
        tcUtilsMemory::releaseFreeHeapLater();
    return dropped;
}

template <typename Visit>
void tr4cManagerPictures::forEachUnused(Visit visit) const
{
    for (auto it = m_sources.cbegin(); it != m_sources.cend(); ++it)
        visit(Unused{it->used, Unused::Source, it.key(), it->image.sizeInBytes()});
    for (auto it = m_scaled.cbegin(); it != m_scaled.cend(); ++it)
        visit(Unused{it->used, Unused::Scaled, it.key(), it->image.sizeInBytes()});
    // A picture some panel still shows is shared with that panel.
    for (auto it = m_made.cbegin(); it != m_made.cend(); ++it) {
        if (it->made.pixmap.isDetached())
            visit(Unused{it->used, Unused::Made, it.key(), pixmapBytes(it->made.pixmap)});
    }
}

bool tr4cManagerPictures::cancelReads()
{
    QMutexLocker locker(&m_mutex);
    bool cancelled = false;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->begun) {
            it->wanted = false;
            ++it;
        } else {
            // One the reader has just taken up finds itself gone.
            if (m_pool.tryTake(it->read))
                delete it->read;
            it = m_pending.erase(it);
            cancelled = true;
        }
    }
    return cancelled;
}

bool tr4cManagerPictures::trim(qint64 iBudget)
{
    QMutexLocker locker(&m_mutex);
    std::vector<Unused> unused;
    qint64 total = 0;
    forEachUnused([&](const Unused& rPicture) {
        unused.push_back(rPicture);
        total += rPicture.bytes;
    });
    if (total <= iBudget)
        return false;
    std::sort(unused.begin(), unused.end(),
              [](const Unused& rA, const Unused& rB) { return rA.used < rB.used; });
    for (const Unused& picture : unused) {
        if (total <= iBudget)
            break;
        total -= picture.bytes;
        if (picture.kind == Unused::Source)
            m_sources.remove(picture.key);
        else if (picture.kind == Unused::Scaled)
            m_scaled.remove(picture.key);
        else
            m_made.remove(picture.key);
    }
    return true;
}

void tr4cManagerPictures::shutDown()
{
    {
        QMutexLocker locker(&m_mutex);
        m_shutDown = true;
    }
    // The read in progress keeps nothing.
    cancelReads();
    m_pool.waitForDone();
    QMutexLocker locker(&m_mutex);
    m_pending.clear();
    m_sources.clear();
    m_scaled.clear();
    m_made.clear();
}

int tr4cManagerPictures::Probe::readyCount() const
{
    QMutexLocker locker(&m_pictures.m_mutex);
    return m_pictures.m_sources.size();
}

int tr4cManagerPictures::Probe::scaledReadyCount() const
{
    QMutexLocker locker(&m_pictures.m_mutex);
    return m_pictures.m_scaled.size();
}

qint64 tr4cManagerPictures::Probe::unusedBytes() const
{
    QMutexLocker locker(&m_pictures.m_mutex);
    qint64 bytes = 0;
    m_pictures.forEachUnused([&bytes](const Unused& rPicture) { bytes += rPicture.bytes; });
    return bytes;
}

bool tr4cManagerPictures::Probe::isReading() const
{
    QMutexLocker locker(&m_pictures.m_mutex);
    return !m_pictures.m_pending.isEmpty();
}

int tr4cManagerPictures::Probe::readCount() const
{
    QMutexLocker locker(&m_pictures.m_mutex);
    return m_pictures.m_reads;
}

int tr4cManagerPictures::Probe::directReadCount() const
{
    QMutexLocker locker(&m_pictures.m_mutex);
    return m_pictures.m_directReads;
}

} // namespace Vek
