#include "Tarn-Common/widgets/controls/tr4cManagerPictures.h"
#include "common/utils/tcUtilsMemory.h"

#include "tests/vekTestWait.h"

#include <QBuffer>
#include <QPointer>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Vek;

using Probe = tr4cManagerPictures::Probe;

namespace {

QImage solid(const QSize& rSize, const QColor& rColor)
{
    QImage image(rSize, QImage::Format_ARGB32);
    image.fill(rColor);
    return image;
}

// Pixels that no compression shrinks, so the file is larger than what a
// reader takes in one go.
QImage noise(const QSize& rSize, quint32 iSeed)
{
    QRandomGenerator random(iSeed);
    QImage image(rSize, QImage::Format_ARGB32);
    for (int y = 0; y < rSize.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < rSize.width(); ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    return image;
}

QByteArray pngBytes(const QImage& rImage)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    rImage.save(&buffer, "PNG");
    return bytes;
}

QString writePicture(const QTemporaryDir& rDir, const QString& rName, const QImage& rImage)
{
    const QString path = rDir.filePath(rName + QStringLiteral(".png"));
    return rImage.save(path) ? path : QString();
}

// A picture file whose reading the test holds up: a named pipe that gets
// the start of the picture's bytes at once (the decoder is picked from
// them) and the rest only once the gate opens, so a read is known to be in
// progress, or known never to have started.
class Gate
{
public:
    // iHoldMs >= 0: the gate opens by itself that long after the reader came.
    Gate(const QTemporaryDir& rDir, const QString& rName, quint32 iSeed, int iHoldMs = -1)
        : m_path(rDir.filePath(rName + QStringLiteral(".png"))), m_picture(noise(QSize(160, 160), iSeed)),
          m_bytes(pngBytes(m_picture))
    {
        const QByteArray path = QFile::encodeName(m_path);
        m_valid = ::mkfifo(path.constData(), 0600) == 0;
        if (!m_valid)
            return;
        m_writer = std::thread([this, path, iHoldMs] {
            // Waits for a reader.
            const int fd = ::open(path.constData(), O_WRONLY);
            m_readerCame = !m_unblocking;
            m_opened = true;
            m_came.release();
            if (m_unblocking) {
                if (fd >= 0)
                    ::close(fd);
                return;
            }
            // Twice what a reader asks for at a time.
            const qint64 start = 32 * 1024;
            writeAll(fd, m_bytes.left(start));
            if (iHoldMs >= 0)
                m_open.tryAcquire(1, iHoldMs);
            else
                m_open.acquire();
            writeAll(fd, m_bytes.mid(start));
            m_written = true;
            if (fd >= 0)
                ::close(fd);
        });
    }
    ~Gate()
    {
        if (!m_valid)
            return;
        m_open.release();
        int fd = -1;
        if (!m_opened) {
            // Nobody read it: this end lets the writer go.
            m_unblocking = true;
            fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK);
        }
        m_writer.join();
        if (fd >= 0)
            ::close(fd);
    }

    bool isValid() const { return m_valid && m_bytes.size() > 64 * 1024; }
    QString path() const { return m_path; }
    QImage picture() const { return m_picture; }
    bool waitForReader() { return m_came.tryAcquire(1, 10000); }
    void open() { m_open.release(); }
    bool readerCame() const { return m_readerCame; }
    bool written() const { return m_written; }

private:
    static void writeAll(int iFd, const QByteArray& rBytes)
    {
        for (qint64 done = 0; iFd >= 0 && done < rBytes.size();) {
            const ssize_t written = ::write(iFd, rBytes.constData() + done, size_t(rBytes.size() - done));
            if (written <= 0)
                return;
            done += written;
        }
    }

    QString m_path;
    QImage m_picture;
    QByteArray m_bytes;
    bool m_valid = false;
    std::thread m_writer;
    QSemaphore m_came;
    QSemaphore m_open;
    std::atomic<bool> m_opened{false};
    std::atomic<bool> m_unblocking{false};
    std::atomic<bool> m_readerCame{false};
    std::atomic<bool> m_written{false};
};

qint64 bytesOf(const QSize& rSize)
{
    return qint64(rSize.width()) * rSize.height() * 4;
}

} // namespace

// The diagram's picture store on its own: what a paint waits for, what the
// drop rule keeps and frees, and how the store ends.
class tst_tr4cManagerPictures : public QObject
{
    Q_OBJECT
private slots:
    // A picture asked for is handed over whatever the reader is doing: one
    // being read is waited for, one still queued is read here at once, and
    // no file is read twice.
    void takeWaitsOrReadsHere_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("readHere");
        QTest::newRow("being read: waited for") << "reading" << false;
        QTest::newRow("being read for a scaled copy: waited for") << "scaling" << false;
        QTest::newRow("queued behind a read: read here") << "queued" << true;
        QTest::newRow("read ahead: handed over") << "read" << false;
        QTest::newRow("never asked for: read here") << "unasked" << true;
    }
    void takeWaitsOrReadsHere()
    {
        QFETCH(QString, when);
        QFETCH(bool, readHere);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QImage picture = solid(QSize(60, 40), Qt::darkCyan);
        tr4cManagerPictures pictures;
        // Holds the reader up until the wanted one's turn: opens by itself
        // shortly after the reader came, so a take may wait for it.
        const bool onFirst = when == QLatin1String("reading") || when == QLatin1String("scaling");
        Gate first(dir, QStringLiteral("first"), 1, onFirst ? 50 : -1);
        QVERIFY(first.isValid());
        const QString wanted = onFirst ? first.path() : writePicture(dir, QStringLiteral("wanted"), picture);
        QVERIFY(!wanted.isEmpty());

        if (when == QLatin1String("scaling"))
            pictures.prepareScaled(first.path(), QSize(80, 80));
        else
            pictures.prepare(first.path());
        if (when != QLatin1String("unasked") && when != QLatin1String("scaling"))
            pictures.prepare(wanted);
        QVERIFY(first.waitForReader());
        if (when == QLatin1String("read")) {
            first.open();
            VEK_TRY_VERIFY(!Probe(pictures).isReading());
        }
        const QImage taken = pictures.take(wanted);
        const QImage expected = onFirst ? first.picture() : picture;
        QCOMPARE(taken.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(Probe(pictures).directReadCount(), readHere ? 1 : 0);

        first.open();
        VEK_TRY_VERIFY(!Probe(pictures).isReading());
        QCOMPARE(Probe(pictures).readCount(), onFirst ? 1 : 2);
        // Handed over once: asked for again, it is read again.
        QCOMPARE(Probe(pictures).readyCount(), onFirst ? 0 : 1);
    }

    // A picture scaled ahead is waited for while the reader scales it, and
    // left to the paint where the reader has not started it.
    void takeScaledWaitsOrLeavesItToThePaint_data()
    {
        QTest::addColumn<bool>("started");
        QTest::newRow("being scaled: waited for") << true;
        QTest::newRow("queued: left to the paint") << false;
    }
    void takeScaledWaitsOrLeavesItToThePaint()
    {
        QFETCH(bool, started);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        tr4cManagerPictures pictures;
        Gate gate(dir, QStringLiteral("gate"), 2, started ? 50 : -1);
        QVERIFY(gate.isValid());
        const QString other = writePicture(dir, QStringLiteral("other"), gate.picture());
        const QString path = started ? gate.path() : other;
        if (!started) {
            pictures.prepare(gate.path());
            QVERIFY(gate.waitForReader());
        }
        pictures.prepareScaled(path, QSize(40, 20));
        if (started)
            QVERIFY(gate.waitForReader());

        QRect visible;
        const QImage scaled = pictures.takeScaled(path, QSize(40, 20), &visible);
        if (started) {
            QCOMPARE(scaled.size(), QSize(40, 20));
            QCOMPARE(scaled.convertToFormat(QImage::Format_RGB32),
                     gate.picture()
                         .convertToFormat(QImage::Format_RGB32)
                         .scaled(QSize(40, 20), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            // Opaque: nothing to cut away.
            QVERIFY(!visible.isValid());
            // Its source stays for the next size.
            QCOMPARE(Probe(pictures).readyCount(), 1);
        } else {
            QVERIFY(scaled.isNull());
            gate.open();
            VEK_TRY_VERIFY(!Probe(pictures).isReading());
            QCOMPARE(Probe(pictures).scaledReadyCount(), 0);
            QCOMPARE(Probe(pictures).readCount(), 1);
        }
    }

    // One rule drops what no panel shows: within the budget while the
    // panels change, least recently used first; everything, with the reads
    // still queued, once they have been still for the keep delay. What a
    // panel shows stays.
    void dropsByOneRule_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("over the budget: the least recently used go") << "budget";
        QTest::newRow("still for the keep delay: all unused go") << "still";
    }
    void dropsByOneRule()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        tr4cManagerPictures pictures;
        Probe(pictures).setKeepDelay(50);
        const QSize size(100, 50);
        // Room for three unused pictures of the sizes below.
        Probe(pictures).setUnusedBudget(3 * bytesOf(size + QSize(5, 0)));

        const QPixmap source = QPixmap::fromImage(solid(QSize(200, 100), Qt::darkGreen));
        // One picture shown all along, by a panel's copy.
        const tr4cManagerPictures::Made shown = pictures.made(QString(), source, QSize(150, 75), 1.0);
        QVERIFY(!shown.pixmap.isNull());
        // Then five sizes a window passes through, none kept by a panel.
        QList<QSize> sizes;
        for (int step = 0; step < 5; ++step) {
            sizes << size + QSize(step, 0);
            pictures.made(QString(), source, sizes.last(), 1.0);
            // The rule's figure: unused pictures within the budget.
            QVERIFY2(Probe(pictures).unusedBytes() <= Probe(pictures).unusedBudget(), qPrintable(QString::number(Probe(pictures).unusedBytes())));
        }
        const QString file = writePicture(dir, QStringLiteral("file"), solid(size, Qt::darkBlue));
        pictures.prepare(file);
        VEK_TRY_COMPARE(Probe(pictures).readyCount(), 1);
        VEK_TRY_VERIFY(Probe(pictures).unusedBytes() <= Probe(pictures).unusedBudget());

        const int makes = Probe(pictures).makeCount();
        if (how == QLatin1String("budget")) {
            // The newest two sizes and the file read ahead are held; the
            // oldest sizes are made again.
            QCOMPARE(Probe(pictures).madeCount(), 1 + 2);
            QCOMPARE(Probe(pictures).readyCount(), 1);
            pictures.made(QString(), source, sizes.at(4), 1.0);
            pictures.made(QString(), source, sizes.at(3), 1.0);
            QCOMPARE(Probe(pictures).makeCount(), makes);
            pictures.made(QString(), source, sizes.at(0), 1.0);
            QCOMPARE(Probe(pictures).makeCount(), makes + 1);
            // Now the least recently used, the file read ahead makes room.
            QCOMPARE(Probe(pictures).readyCount(), 0);
            QCOMPARE(Probe(pictures).madeCount(), 1 + 3);
            QVERIFY(Probe(pictures).unusedBytes() <= Probe(pictures).unusedBudget());
            return;
        }
        const int released = tcUtilsMemory::releaseCount();
        pictures.keepAlive();
        VEK_TRY_COMPARE(Probe(pictures).readyCount(), 0);
        QCOMPARE(Probe(pictures).unusedBytes(), 0);
        QCOMPARE(Probe(pictures).madeCount(), 1);
        // The shown one is found, not made again.
        QCOMPARE(pictures.made(QString(), source, QSize(150, 75), 1.0).pixmap.cacheKey(), shown.pixmap.cacheKey());
        QCOMPARE(Probe(pictures).makeCount(), makes);
        // What they held goes back to the system, not only to the heap.
        VEK_TRY_VERIFY(tcUtilsMemory::releaseCount() > released);
    }

    // Pictures the reader scales for sizes a window only passes through,
    // never taken by a paint, are held within the budget too.
    void scaledAheadWithinTheBudget()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        tr4cManagerPictures pictures;
        const QString file = writePicture(dir, QStringLiteral("file"), solid(QSize(200, 100), Qt::darkBlue));
        QVERIFY(!file.isEmpty());
        // The source and two sizes.
        Probe(pictures).setUnusedBudget(bytesOf(QSize(200, 100)) + 2 * bytesOf(QSize(150, 75)));
        for (int step = 0; step < 6; ++step)
            pictures.prepareScaled(file, QSize(150, 75) - QSize(step, step));
        VEK_TRY_VERIFY(!Probe(pictures).isReading());
        VEK_TRY_VERIFY2(Probe(pictures).unusedBytes() <= Probe(pictures).unusedBudget(),
                        qPrintable(QString::number(Probe(pictures).unusedBytes())));
        // The newest stay.
        QVERIFY(!pictures.takeScaled(file, QSize(145, 70)).isNull());
        QVERIFY(pictures.takeScaled(file, QSize(150, 75)).isNull());
    }

    // A drop cancels the reads still queued and keeps nothing of the read
    // in progress, unless that picture is asked for again meanwhile.
    void dropCatchesReads_data()
    {
        QTest::addColumn<bool>("askedAgain");
        QTest::newRow("read in progress dropped") << false;
        QTest::newRow("asked for again while read") << true;
    }
    void dropCatchesReads()
    {
        QFETCH(bool, askedAgain);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        tr4cManagerPictures pictures;
        Gate reading(dir, QStringLiteral("reading"), 3);
        Gate queued(dir, QStringLiteral("queued"), 4);
        QVERIFY(reading.isValid() && queued.isValid());
        pictures.prepare(reading.path());
        QVERIFY(reading.waitForReader());
        pictures.prepare(queued.path());

        QVERIFY(pictures.dropUnused());
        if (askedAgain)
            pictures.prepare(reading.path());
        reading.open();
        VEK_TRY_VERIFY(!Probe(pictures).isReading());
        QCOMPARE(Probe(pictures).readyCount(), askedAgain ? 1 : 0);
        QCOMPARE(Probe(pictures).readCount(), 1);
        QCOMPARE(Probe(pictures).directReadCount(), 0);
        QVERIFY(!queued.readerCame());
        if (askedAgain) {
            QCOMPARE(pictures.take(reading.path()).convertToFormat(QImage::Format_RGB32),
                     reading.picture().convertToFormat(QImage::Format_RGB32));
            QCOMPARE(Probe(pictures).readCount(), 1);
        }
    }

    // Ending the store while the reader is on a file waits for that read
    // and starts none of those queued behind it.
    void endWaitsForTheReadInProgress()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Gate reading(dir, QStringLiteral("reading"), 5, 100);
        Gate queued(dir, QStringLiteral("queued"), 6);
        QVERIFY(reading.isValid() && queued.isValid());
        // Ended before the gates, whatever fails.
        std::unique_ptr<tr4cManagerPictures> pictures(new tr4cManagerPictures());
        pictures->prepare(reading.path());
        QVERIFY(reading.waitForReader());
        pictures->prepare(queued.path());
        pictures->prepareScaled(queued.path(), QSize(10, 10));
        pictures.reset();
        QVERIFY(reading.written());
        QVERIFY(!queued.readerCame());
    }

    // The application's store is made once, and held pictures stay with it.
    void instanceBelongsToTheApplication()
    {
        tr4cManagerPictures* pictures = tr4cManagerPictures::instance();
        QVERIFY(pictures);
        QCOMPARE(tr4cManagerPictures::instance(), pictures);
        QCOMPARE(Probe(*pictures).keepDelay(), 5000);
        QCOMPARE(Probe(*pictures).unusedBudget(), qint64(32) << 20);
    }
};

// The application's store ends with the application: the read in progress
// when the application object goes is waited for, those queued are never
// started, and nothing of the store is left.
int main(int argc, char** argv)
{
    QTemporaryDir dir;
    Gate* reading = nullptr;
    Gate* queued = nullptr;
    QPointer<tr4cManagerPictures> pictures;
    int result = 0;
    // A reader that gives up early must not end the test.
    ::signal(SIGPIPE, SIG_IGN);
    {
        QApplication application(argc, argv);
        tst_tr4cManagerPictures test;
        result = QTest::qExec(&test, argc, argv);

        reading = new Gate(dir, QStringLiteral("reading"), 7, 100);
        queued = new Gate(dir, QStringLiteral("queued"), 8);
        pictures = tr4cManagerPictures::instance();
        pictures->prepare(reading->path());
        if (!reading->waitForReader()) {
            qCritical("FAIL!  : endsWithTheApplication() the reader never came");
            result = 1;
        }
        pictures->prepare(queued->path());
    }
    if (pictures || !reading->written() || queued->readerCame()) {
        qCritical("FAIL!  : endsWithTheApplication() store left %d, read waited for %d, queued started %d",
                  int(!pictures.isNull()), int(reading->written()), int(queued->readerCame()));
        result = 1;
    }
    delete queued;
    delete reading;
    return result;
}

#include "tst_tr4cManagerPictures.moc"
