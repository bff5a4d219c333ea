#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <QWaitCondition>

class QTimer;

namespace Vek {

// The rear-panel diagram's pictures, for all its panels. Files are decoded
// ahead of the paint that first shows them, on one reader thread of the
// manager's pool, and scaled there too where the size they show at is
// known. A paint takes what was read ahead: one the reader is on is waited
// for, one still queued is read by the caller at once. What a paint makes
// of a picture (scaled to the size it shows at, cut to its part that is not
// wholly transparent) is kept for every panel.
//
// One rule drops what no panel shows, whether read ahead, scaled ahead or
// made for an earlier paint: such pictures are held, the least recently
// used going first, within unusedBudget() bytes, and within none once the
// panels have been still (no paint, no picture given) for keepDelay().
//
// instance() belongs to the application: it is made on first use and ends
// with the application object, waiting for the read in progress and
// cancelling those queued. Tests make their own.
class tr4cManagerPictures : public QObject
{
    Q_OBJECT
public:
    // Unused pictures are held this long after the panels' last paint.
    static constexpr int DefaultKeepDelay = 5000;
    // Room for every picture of the panel read ahead (17 MiB) and a few
    // sizes' worth of the layers shown.
    static constexpr qint64 DefaultUnusedBudget = 32 << 20;

    // A picture as paints show it: the part of it that is not wholly
    // transparent, and where that part lies in the whole, in device pixels.
    struct Made
    {
        QPixmap pixmap;
        QPoint offset;
    };

    explicit tr4cManagerPictures(QObject* parent = nullptr);
    // Waits for the read in progress; the queued ones are not read.
    ~tr4cManagerPictures() override;

    // The application's; null without an application object.
    static tr4cManagerPictures* instance();

    // Queues the file for decoding, after those queued before; a file held,
    // queued or being read is not read again.
    void prepare(const QString& rPath);
    // Queues the file's picture scaled to the size, ahead of the files
    // queued for decoding only: a paint is about to show it.
    void prepareScaled(const QString& rPath, const QSize& rSize);
    // The file's picture, in the format a pixmap keeps, handed over and
    // forgotten; null where the file cannot be read. Waited for while the
    // reader is on it, read here where it is queued or was never asked for.
    QImage take(const QString& rPath);
    // The picture scaled by the reader, waited for while the reader is on
    // it; null where it was not asked for or not started yet. Its decoded
    // source stays held. With pVisible, also its part that is not wholly
    // transparent (invalid where the picture has no alpha channel).
    QImage takeScaled(const QString& rPath, const QSize& rSize, QRect* pVisible = nullptr);

    // The picture at the size (device pixels) and device pixel ratio, as a
    // paint shows it: made once, from the file where rPath is given (what
    // the reader scaled, else its decoded source), else from the pixmap.
    // Null where neither gives a picture.
    Made made(const QString& rPath, const QPixmap& rPixmap, const QSize& rSize, double dRatio);
    // What a made picture is found by, in the panels' shown lists too.
    static QString madeKey(const QString& rPath, const QPixmap& rPixmap, const QSize& rSize, double dRatio);
    bool hasMade(const QString& rKey) const { return m_made.contains(rKey); }

    // The panels are in use: what no panel shows stays for keepDelay() more.
    void keepAlive();
    // What the rule does once the panels are still: forgets every picture
    // no panel shows and the reads still queued; whether there were any.
    bool dropUnused();

    // The smallest rectangle holding every pixel that is not wholly
    // transparent; the first pixel where there is none.
    static QRect visibleRect(const QImage& rImage);

    // For tests: the rule's settings, and what the manager holds and has
    // done. The one way in to them.
    class Probe
    {
    public:
        explicit Probe(tr4cManagerPictures& rPictures) : m_pictures(rPictures) {}

        int keepDelay() const { return m_pictures.m_keepDelay; }
        void setKeepDelay(int iMilliseconds) { m_pictures.m_keepDelay = iMilliseconds; }
        qint64 unusedBudget() const { return m_pictures.m_unusedBudget; }
        void setUnusedBudget(qint64 iBytes) { m_pictures.m_unusedBudget = iBytes; }
        // Decoded sources held, not taken yet.
        int readyCount() const;
        // Pictures scaled ahead, not taken yet.
        int scaledReadyCount() const;
        // Made pictures held, shown or not.
        int madeCount() const { return m_pictures.m_made.size(); }
        // Bytes of the pictures held that no panel shows: what the rule bounds.
        qint64 unusedBytes() const;
        // True while reads are queued or in progress.
        bool isReading() const;
        // Files decoded, by the reader or here.
        int readCount() const;
        // Of those, the ones decoded on the caller's thread because the
        // reader had not started them.
        int directReadCount() const;
        // Pictures made for paints, and of those the ones whose scaling the
        // paint did because the reader had not.
        int makeCount() const { return m_pictures.m_makeCount; }
        int paintScaleCount() const { return m_pictures.m_paintScaleCount; }

    private:
        tr4cManagerPictures& m_pictures;
    };

private:
    class Read;
    // A picture held in the store, with its last use for the rule.
    struct Held
    {
        QImage image;
        QRect visible;
        quint64 used = 0;
    };
    struct HeldMade
    {
        Made made;
        quint64 used = 0;
    };
    // A read queued or in progress.
    struct Pending
    {
        // The pool's task until it begins; null from then on.
        Read* read = nullptr;
        // Tells this read from a later one of the same picture.
        quint64 id = 0;
        QString path;
        // Set once the reader (or a caller) has started it.
        bool begun = false;
        // Cleared by a drop that caught it being read, set again by a new
        // request: unwanted, its picture is not kept.
        bool wanted = true;
    };

    // A held picture no panel shows, as the rule sees it.
    struct Unused
    {
        enum Kind { Source, Scaled, Made };
        quint64 used;
        Kind kind;
        QString key;
        qint64 bytes;
    };
    // Under m_mutex.
    template <typename Visit>
    void forEachUnused(Visit visit) const;

    static QString scaledKey(const QString& rPath, const QSize& rSize);
    static QImage decode(const QString& rPath);
    void queue(const QString& rPath, const QSize& rSize);
    // The read itself, on the reader thread or on a caller's.
    void perform(const QString& rPath, const QSize& rSize, quint64 iId);
    // Under m_mutex: returns once the read is no longer pending.
    void waitForRead(const QString& rKey, quint64 iId);
    // Waits for the read of the key when it is in progress; one not
    // started is cancelled where bCancelQueued, else read here.
    void settle(const QString& rKey, bool bCancelQueued);
    // Drops unused pictures, least recently used first, until they take no
    // more than iBudget bytes; whether any went.
    bool trim(qint64 iBudget);
    // Forgets the reads not started; the one in progress keeps nothing,
    // unless asked for again. Whether any was forgotten.
    bool cancelReads();
    // The read in progress is waited for; nothing more is read.
    void shutDown();
    Made cropped(const QPixmap& rPicture, double dRatio, QRect visible) const;

    mutable QMutex m_mutex;
    // Woken whenever a read ends.
    QWaitCondition m_readEnded;
    quint64 m_readIds = 0;
    // Under m_mutex: filled by the reader.
    QHash<QString, Held> m_sources;
    QHash<QString, Held> m_scaled;
    QHash<QString, Pending> m_pending;
    quint64 m_uses = 0;
    int m_reads = 0;
    int m_directReads = 0;
    bool m_shutDown = false;
    // This thread's only.
    QHash<QString, HeldMade> m_made;
    int m_makeCount = 0;
    int m_paintScaleCount = 0;
    int m_keepDelay = DefaultKeepDelay;
    qint64 m_unusedBudget = DefaultUnusedBudget;
    QTimer* m_keepTimer = nullptr;
    QThreadPool m_pool;
};

} // namespace Vek
