// A channel page shows a background picture near the largest a track
// takes (a PNG of about 60 MB and a JPEG, both of the canvas's size): the
// longest the window's thread stood still from the path's change until
// 300 ms after the picture was shown, measured by a 1 ms timer, and when
// it was shown. --synchronous reads and decodes on the window's thread, as
// the page did before. Then the application ends while such a decode runs:
// how long its end waits. Usage:
//   tarn40-bench-background [--runs N] [--synchronous]
#include "Tarn-40/mains/tr40ProjectConstants.h"
#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrack.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerData.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerRuntime.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/managers/tr4cTrackerProject.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cPictureLoader.h"
#include "Tarn-Common/utils/tr4cPictureReader.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "Tarn-Common/widgets/controls/tr4cControlTrackViewAnimation.h"
#include "Tarn-Common/widgets/pages/tr4cPageTrack.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace Vek;

namespace {

// A picture of the canvas's size that compresses as little as a photo of
// fine detail: a gradient with iNoise levels of noise on each channel.
QImage makePicture(int iNoise)
{
    // RGB888 holds three bytes per pixel, hence the index 3 * x below.
    QImage image(tr4cTypes::CanvasWidth, tr4cTypes::CanvasHeight, QImage::Format_RGB888);
    // The fixed seed gives the same noise in every run, so file sizes and decode times can be
    // compared between runs.
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            // One random number serves all three channels, a different byte of it for each. iNoise
            // must be above 0, as it is a divisor. With iNoise 24 a random byte of 50 adds 50 % 24
            // = 2; a gradient value of 254 plus 23 gives 277, which the mask wraps to 21.
            const quint32 r = random.generate();
            line[3 * x] = uchar((x * 255 / image.width() + (r & 0xff) % iNoise) & 0xff);
            line[3 * x + 1] = uchar((y * 255 / image.height() + ((r >> 8) & 0xff) % iNoise) & 0xff);
            line[3 * x + 2] = uchar((128 + ((r >> 16) & 0xff) % iNoise) & 0xff);
        }
    }
    return image;
}

void setBackground(const QString& rPath)
{
    // The path goes through the runtime model, as an edit in the application does, and the page
    // learns of it by the model's track signal that main() connects. An empty path takes the
    // background away, which also calls off a decode under way.
    tr4cUtilsModel::edit<tr4cLockerRuntime>([](tr4cModelRuntime& m) { return m.track(0); },
                                            [&](tr4cModelRuntime& m, tr4cDataRuntimeTrack& rItem) {
                                                rItem.setBackgroundPath(rPath);
                                                m.commitAt(0, rItem);
                                            });
}

// The longest gap between two ticks of a 1 ms timer while it runs.
class StallMeter
{
public:
    // The gap between two ticks contains the timer's own interval, so an idle loop reads about 1
    // ms and not 0. If ticks come at 1, 2 and 42 ms, the longest gap is 40 ms. The precise timer
    // type keeps Qt from shifting ticks to save wake-ups, which would look like stalls.
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_clock.nsecsElapsed() - m_last);
            m_last = m_clock.nsecsElapsed();
        });
    }
    // The clock restarts here, so m_last must go back to 0 with it; a value left from an earlier
    // stretch would make the first gap negative.
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    // The time since the last tick is counted as well: a stall that is still open when the timer
    // stops would otherwise be lost. Nanoseconds are returned as milliseconds. start() must have
    // run before.
    double stop()
    {
        m_timer.stop();
        m_longest = std::max(m_longest, m_clock.nsecsElapsed() - m_last);
        return m_longest / 1e6;
    }
    // Milliseconds since start(), on the same clock as the gaps.
    double elapsed() const { return m_clock.nsecsElapsed() / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// Runs the event loop for at least the given time. A long event handler makes it overshoot, so
// durations are read from a meter or clock and not taken from the argument.
void spin(int iMilliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < iMilliseconds)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// One picture shown iRuns times (a new path each time, so it is read anew).
void measure(tr4cPageTrack& rPage, const char* pWhat, const QString& rPath, int iRuns, bool bSynchronous)
{
    std::printf("%s, %lld bytes:\n", pWhat, QFile(rPath).size());
    for (int run = 0; run < iRuns; ++run) {
        // The suffix is the run's number, as in picture.png.0. Any old copy is removed first
        // because QFile::copy() does not overwrite an existing file.
        const QString path = rPath + QStringLiteral(".%1").arg(run);
        QFile::remove(path);
        QFile::copy(rPath, path);
        // The previous picture is cleared and the page left to settle before the meter starts, so
        // that work is not charged to this run.
        setBackground(QString());
        spin(200);
        StallMeter meter;
        // Stays -1 if the picture has not been shown when the deadline below ends the wait.
        double shownAt = -1;
        bool shown = false;
        // The handler refers to this run's locals, so it is disconnected further down before they
        // go out of scope.
        QMetaObject::Connection connection =
                QObject::connect(&rPage, &tr4cPageTrack::signalBackgroundShown, [&] {
                    shown = true;
                    shownAt = meter.elapsed();
                });
        meter.start();
        // Lets the timer tick for a while before the change. The meter is already running, so the
        // printed time until shown includes this lead in both modes.
        spin(20);
        if (bSynchronous) {
            // What the page did on the window's thread before.
            QTimer::singleShot(0, [&] {
                tr4cPictureReader reader(QSize(tr4cTypes::CanvasWidth, tr4cTypes::CanvasHeight));
                const QImage picture = reader.readFile(path);
                rPage.trackView()->setBackgroundPixmap(QPixmap::fromImage(picture));
                rPage.trackView()->update();
                shown = true;
                shownAt = meter.elapsed();
            });
        } else {
            setBackground(path);
        }
        // A picture that never appears ends the wait after 60 s instead of hanging the run.
        QElapsedTimer deadline;
        deadline.start();
        while (!shown && deadline.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        // Keeps measuring after the picture is shown, so that the painting it causes counts as
        // well.
        spin(300);
        const double longest = meter.stop();
        QObject::disconnect(connection);
        std::printf("  run %d: shown after %.1f ms, longest stall %.1f ms\n", run + 1, shownAt, longest);
        std::fflush(stdout);
        QFile::remove(path);
    }
    if (bSynchronous)
        return;
    // Called off 300 ms into its read: how long the decode still runs.
    setBackground(QString());
    // Lets the cleared page settle, so the next path starts a fresh read.
    spin(100);
    setBackground(rPath);
    spin(300);
    // Sampled before the call-off, so the printed line can tell a decode that was interrupted from
    // one that had finished by itself.
    const bool running = tr4cPictureLoader::runningCount() > 0;
    setBackground(QString());
    QElapsedTimer drain;
    drain.start();
    // Sleeps without running events, so the time does not include other work of this thread. It
    // resolves to about 0.2 ms and gives up after 10 s.
    while (tr4cPictureLoader::runningCount() > 0 && drain.elapsed() < 10000)
        QThread::usleep(200);
    std::printf("  called off 300 ms after its start (%s): ended %.1f ms later\n",
                running ? "still running" : "already done", drain.nsecsElapsed() / 1e6);
}

} // namespace

int main(int argc, char** argv)
{
    // Held by pointer so that it can be destroyed at a chosen moment and its end timed. Being
    // declared first, it also goes last on the other ways out, after the widgets and the style.
    auto application = std::make_unique<QApplication>(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs per picture."),
                                        QStringLiteral("n"), QStringLiteral("3"));
    const QCommandLineOption synchronousOption(QStringLiteral("synchronous"),
                                               QStringLiteral("Decode on the window's thread."));
    parser.addOptions({runsOption, synchronousOption});
    parser.process(*application);
    // Text that is no number converts to 0 and becomes one run.
    const int runs = std::max(1, parser.value(runsOption).toInt());
    const bool synchronous = parser.isSet(synchronousOption);

    QTemporaryDir folder;
    // Test mode and the data directory variable keep the bench away from the user's own files.
    // Both are set before the project constants and the builders come into play.
    QStandardPaths::setTestModeEnabled(true);
    qputenv(tr40ProjectConstants::DataDirectoryVariable, folder.filePath(QStringLiteral("data")).toLocal8Bit());
    tr4cTrackerProject::instance()->setProjectConstants(new tr40ProjectConstants());
    tr4cTypes::registerMetaTypes();
    tr4cUtilsApplication::registerConverters();
    tr4cBuilderTrackerData().build();
    tr4cBuilderTrackerRuntime builder;
    tr4cTrackerProject::instance()->setBuilderRuntime(&builder);
    builder.build();
    auto style = std::make_unique<tr4cManagerStyle_Tarn>(nullptr);
    // The manager gets a bare pointer while the bench keeps ownership, so the pointer is taken
    // back before the style goes.
    tr4cTrackerManagers::instance()->setManagerStyle(style.get());

#if defined(__SANITIZE_ADDRESS__)
    const char* build = "sanitizer build";
#elif defined(NDEBUG)
    const char* build = "release build";
#else
    const char* build = "debug build";
#endif
    std::printf("tarn40-bench-background (%s, Qt %s, %s)\n", build, qVersion(),
                synchronous ? "decoded on the window's thread" : "decoded aside");

    const QString png = folder.filePath(QStringLiteral("picture.png"));
    const QString jpeg = folder.filePath(QStringLiteral("picture.jpg"));
    {
        // The block frees the large source image before anything is measured.
        const QImage picture = makePicture(24);
        QImageWriter pngWriter(png, "png");
        QImageWriter jpegWriter(jpeg, "jpeg");
        jpegWriter.setQuality(95);
        if (!pngWriter.write(picture) || !jpegWriter.write(picture)) {
            std::printf("pictures not written\n");
            return 1;
        }
    }
    // Stops here because a file above the limit could not stand for a background that the
    // application accepts.
    if (QFile(png).size() > tr4cPictureReader::DefaultMaxFileBytes) {
        std::printf("the PNG is larger than a background may be: %lld bytes\n", QFile(png).size());
        return 1;
    }

    // The device's snapshot is checked by a decode on the window's thread
    // before it is stored: at the size every request asks for.
    {
        QByteArray bytes;
        {
            // The buffer writes into bytes by pointer; its block ends before the bytes are read.
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            // scaled() ignores the aspect ratio by default, so the result is exactly 960x540, the
            // size the reader below is given.
            makePicture(48).scaled(960, 540).save(&buffer, "jpeg", 74);
        }
        double longest = 0;
        // Each run builds a new reader, and the slowest run is reported, since a single long
        // decode is what holds up the window.
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer clock;
            clock.start();
            tr4cPictureReader reader(QSize(960, 540));
            const bool decoded = !reader.read(bytes).isNull();
            longest = std::max(longest, clock.nsecsElapsed() / 1e6);
            if (!decoded)
                std::printf("snapshot not decoded\n");
        }
        std::printf("Device snapshot checked as stored (960x540 JPEG, %d bytes): at most %.1f ms in 5 runs\n",
                    int(bytes.size()), longest);
    }

    {
        auto page = std::make_unique<tr4cPageTrack>();
        tr4cModelRuntime* runtime = nullptr;
        {
            tr4cLockerRuntime locker;
            runtime = tr4cLockerRuntime::model();
        }
        QObject::connect(runtime, &tr4cModelRuntime::signalNotifyTrack, page.get(), &tr4cPageTrack::slotUpdateTrack);
        // Must be the track that setBackground() edits.
        page->setTrack(0);
        page->resize(1366, 700);
        page->show();
        // Leaves time for the first layout and paint, which would otherwise fall into the first
        // run.
        spin(500);
        measure(*page, "PNG of the canvas's size", png, runs, synchronous);
        measure(*page, "JPEG of the canvas's size", jpeg, runs, synchronous);

        // The end of the program while a decode runs: the page goes with the
        // window, the application object after it.
        if (!synchronous) {
            setBackground(png);
            // Long enough for the decode to be under way when the program is told to quit; the
            // next line records whether it was.
            spin(100);
            const bool running = tr4cPictureLoader::runningCount() > 0;
            QElapsedTimer clock;
            clock.start();
            // quit() has no effect before exec() runs, so it is posted and takes effect inside the
            // loop.
            QTimer::singleShot(0, [] { QApplication::quit(); });
            QApplication::exec();
            const qint64 loop = clock.elapsed();
            // Widgets must be gone before the application object, so the page is destroyed first
            // and timed by itself.
            page.reset();
            const qint64 pageGone = clock.elapsed();
            QElapsedTimer drain;
            drain.start();
            while (tr4cPictureLoader::runningCount() > 0 && drain.elapsed() < 10000)
                QThread::usleep(200);
            std::printf("called-off decode ended %lld ms after the page went\n", drain.elapsed());
            // Cleared before the style is deleted, so the manager is not left with a dangling
            // pointer.
            tr4cTrackerManagers::instance()->setManagerStyle(nullptr);
            style.reset();
            application.reset();
            std::printf("Exit while a decode %s: the application's end took %lld ms (event loop %lld ms, page %lld ms, "
                        "application object %lld ms); decodes still running: %d\n",
                        running ? "runs" : "had already ended", clock.elapsed(), loop, pageGone - loop,
                        clock.elapsed() - pageGone, tr4cPictureLoader::runningCount());
            return 0;
        }
    }
    // Reached in the synchronous mode; the other mode has returned above with style and
    // application already destroyed.
    tr4cTrackerManagers::instance()->setManagerStyle(nullptr);
    return 0;
}
