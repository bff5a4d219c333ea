/*
 * Checks the locale codec, the grid picture and the lookups that combine the backend's input
 * resolutions with the runtime's input types. The grid tests read single pixels of a drawn
 * picture, whose brush and pen the utility class keeps between calls, so a test that changes the
 * pen puts it back. The lookup rows fill temporary models, set them in the two trackers and clear
 * both trackers again at the end.
 */
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerRuntime.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"

#include <QImage>
#include <QTextCodec>
#include <QtTest>

using namespace Vek;

// The grid placeholder, the codec and the input lookups.
class tst_tr4cUtilsApplicationGui : public QObject
{
    Q_OBJECT
private slots:
    void codecForLocaleIsUtf8()
    {
        tr4cUtilsApplication::setCodecForLocale();
        QCOMPARE(QTextCodec::codecForLocale()->name(), QByteArray("UTF-8"));
    }

    void gridDrawingState()
    {
        QCOMPARE(tr4cUtilsApplication::gridBrush().color(), QColor(Qt::gray));
        QCOMPARE(tr4cUtilsApplication::gridBrush().style(), Qt::SolidPattern);
        QCOMPARE(tr4cUtilsApplication::gridPen().color(), QColor(Qt::black));
    }

    // 400 x 200: middle lines at y 100 and x 200, crosses centred at the
    // quarter points with arms of 20 and 10 pixels.
    void gridPixmap_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("line");
        QTest::newRow("horizontal middle line") << QPoint(37, 100) << true;
        QTest::newRow("vertical middle line") << QPoint(200, 163) << true;
        QTest::newRow("centre") << QPoint(200, 100) << true;
        QTest::newRow("cross top left") << QPoint(100, 50) << true;
        // The cross centre is at x 300, and 300 + 20 = 320 is still painted, so the arm's end
        // counts as part of it.
        QTest::newRow("cross top right, arm end") << QPoint(320, 50) << true;
        QTest::newRow("cross bottom left, arm end") << QPoint(100, 160) << true;
        QTest::newRow("cross bottom right, arm end") << QPoint(280, 150) << true;
        // The arm around x 100 ends at 120, so 123 shows the background again.
        QTest::newRow("beyond the arm") << QPoint(123, 50) << false;
        QTest::newRow("beyond the vertical arm") << QPoint(100, 62) << false;
        QTest::newRow("plain field") << QPoint(50, 25) << false;
        QTest::newRow("near a line") << QPoint(37, 102) << false;
    }
    void gridPixmap()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, line);
        const QImage image = tr4cUtilsApplication::gridPixmap(QSize(400, 200)).toImage();
        QCOMPARE(image.size(), QSize(400, 200));
        // The colours must match exactly, so a pixel blended by antialiasing would fail.
        QCOMPARE(image.pixelColor(point), line ? QColor(Qt::black) : QColor(Qt::gray));
    }

    // The track views replace the pen; the next picture takes it.
    void gridPenCanBeReplaced()
    {
        const QPen previous = tr4cUtilsApplication::gridPen();
        tr4cUtilsApplication::setGridPen(QPen(Qt::red));
        const QImage image = tr4cUtilsApplication::gridPixmap(QSize(40, 20)).toImage();
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the red pen for later tests.
        tr4cUtilsApplication::setGridPen(previous);
        // The point (20, 10) is the centre of 40 x 20, where the two middle lines meet.
        QCOMPARE(image.pixelColor(20, 10), QColor(Qt::red));
    }

    // Without models the lookups fall back to an invalid size, type 0 and false.
    void lookupsWithoutModels()
    {
        QCOMPARE(tr4cUtilsApplication::inputResolution(0), QSize(-1, -1));
        QCOMPARE(tr4cUtilsApplication::signalInput1Type(), 0);
        QVERIFY(!tr4cUtilsApplication::isSecondInput(1));
    }

    // A track that takes the second input shows the other track's input.
    void inputResolution_data()
    {
        QTest::addColumn<int>("type1");
        QTest::addColumn<int>("type2");
        QTest::addColumn<int>("track");
        QTest::addColumn<QSize>("resolution");
        QTest::newRow("track 0, own input") << 0 << 0 << 0 << QSize(1920, 1080);
        QTest::newRow("track 1, own input") << 0 << 2 << 1 << QSize(3840, 2160);
        // Type 4 is the value that switches a track to the other input: track 1 with type2 at 4
        // reads input index 0 and so 1920 x 1080.
        QTest::newRow("track 1 takes input 1") << 0 << 4 << 1 << QSize(1920, 1080);
        QTest::newRow("track 0 takes input 2") << 4 << 1 << 0 << QSize(3840, 2160);
        QTest::newRow("track 2") << 0 << 0 << 2 << QSize(-1, -1);
    }
    void inputResolution()
    {
        QFETCH(int, type1);
        QFETCH(int, type2);
        QFETCH(int, track);
        QFETCH(QSize, resolution);

        QScopedPointer<tr4cModelBackend> backend(new tr4cModelBackend);
        QScopedPointer<tr4cModelRuntime> runtime(new tr4cModelRuntime);
        tr4cTrackerBackend::instance()->setModel(backend.data());
        tr4cTrackerRuntime::instance()->setModel(runtime.data());
        // The sizes differ so that reading the wrong input shows.
        const QSize sizes[] = {QSize(1920, 1080), QSize(3840, 2160)};
        for (int i = 0; i < 2; ++i) {
            tr4cDataBackendInput* input = backend->input(i);
            input->setResolution(sizes[i]);
            backend->commitAt(i, *input);
        }
        tr4cDataRuntimeSignalInput1* input1 = runtime->signalInput1();
        input1->setType(tr4cTypes::InputType(type1));
        runtime->commit(*input1);
        tr4cDataRuntimeSignalInput2* input2 = runtime->signalInput2();
        input2->setType(tr4cTypes::InputType(type2));
        runtime->commit(*input2);

        QCOMPARE(tr4cUtilsApplication::signalInput1Type(), type1);
        QCOMPARE(tr4cUtilsApplication::signalInput2Type(), type2);
        // Only the type belonging to the asked track counts, and track 2 is expected to give
        // false.
        QCOMPARE(tr4cUtilsApplication::isSecondInput(track), (track == 0 && type1 == 4) || (track == 1 && type2 == 4));
        QCOMPARE(tr4cUtilsApplication::inputResolution(track), resolution);

        // The scoped pointers delete both models when the function ends, so the trackers must let
        // go of them first.
        tr4cTrackerBackend::instance()->setModel(nullptr);
        tr4cTrackerRuntime::instance()->setModel(nullptr);
    }
};

// gridPixmap() makes a QPixmap, which needs a GUI application.
QTEST_MAIN(tst_tr4cUtilsApplicationGui)
#include "tst_tr4cUtilsApplicationGui.moc"
