#include "Tarn-40/utils/tr40UtilsTelegramValues.h"
#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/widgets/controls/tr4cControlConnection.h"
#include "Tarn-Common/widgets/controls/tr4cManagerPictures.h"
#include "Tarn-Common/widgets/controls/tr4cViewPacing.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/utils/tcUtilsMemory.h"
#include "tests/Tarn-Common/widgets/support/tr4cSimulatorFixture.h"

#include "tests/vekTestWait.h"

#include <QPainter>
#include <QPropertyAnimation>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Vek;

namespace {

// The panels' pictures, as the application holds them.
tr4cManagerPictures& sharedPictures()
{
    return *tr4cManagerPictures::instance();
}

tr4cManagerPictures::Probe sharedProbe()
{
    return tr4cManagerPictures::Probe(sharedPictures());
}

void moveTo(QWidget& rWidget, const QPointF& rPosition)
{
    QMouseEvent event(QEvent::MouseMove, rPosition, rWidget.mapToGlobal(rPosition.toPoint()), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&rWidget, &event);
    // The fade starts from the paint.
    rWidget.repaint();
}

QPixmap solid(const QSize& rSize, const QColor& rColor)
{
    QPixmap pixmap(rSize);
    pixmap.fill(rColor);
    return pixmap;
}

// A picture file of one colour, as the panel's layers are given.
QString writePicture(const QTemporaryDir& rDir, const QString& rName, const QSize& rSize, const QColor& rColor)
{
    QImage image(rSize, QImage::Format_ARGB32);
    image.fill(rColor);
    const QString path = rDir.filePath(rName + QStringLiteral(".png"));
    return image.save(path) ? path : QString();
}

} // namespace

// The painted rear panel: how it fits the widget, what hovering does and
// what its tool-tip box says about the signals the backend holds.
class tst_tr4cControlConnection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
        QVERIFY(m_data.isValid());
        installTestConstants(m_data.path());
    }

    // The picture is never enlarged: a larger widget centres it, a smaller
    // one shrinks it uniformly into the middle, and the hover areas follow.
    void fitsThePicture_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("offset");

        QTest::newRow("no background: unscaled, unshifted") << QSize() << QSize(300, 200) << 1.0 << QPointF(0, 0);
        QTest::newRow("same size") << QSize(400, 100) << QSize(400, 100) << 1.0 << QPointF(0, 0);
        QTest::newRow("larger widget centres at scale 1") << QSize(400, 100) << QSize(600, 300) << 1.0
                                                          << QPointF(100, 100);
        QTest::newRow("narrow widget shrinks to its width") << QSize(400, 100) << QSize(200, 200) << 0.5
                                                            << QPointF(0, 75);
        QTest::newRow("low widget shrinks to its height") << QSize(400, 100) << QSize(600, 50) << 0.5
                                                          << QPointF(200, 0);
        QTest::newRow("one side too large is enough") << QSize(400, 100) << QSize(800, 80) << 0.8
                                                      << QPointF(240, 0);
    }
    void fitsThePicture()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, widget);
        QFETCH(double, scale);
        QFETCH(QPointF, offset);

        tr4cControlConnection control;
        if (picture.isValid())
            control.setBackgroundPixmap(solid(picture, Qt::darkGray));
        control.resize(widget);
        QCOMPARE(control.scale(), scale);
        QCOMPARE(control.offset(), offset);

        const QRectF area(40, 20, 40, 20);
        control.setConnectorRect(3, area);
        const QRectF screen(area.x() * scale + offset.x(), area.y() * scale + offset.y(), area.width() * scale,
                            area.height() * scale);
        QCOMPARE(control.connectorScreenRect(3), screen);

        moveTo(control, screen.center());
        QCOMPARE(control.hoveredConnector(), 3);
        // Just outside the shrunk area; for an unshrunk picture, off it.
        moveTo(control, screen.bottomRight() + QPointF(1, 1));
        QCOMPARE(control.hoveredConnector(), -1);
    }

    // The box sits right of its connector unless the widget would cut it
    // off there; then it sits on the left, where it is drawn in full.
    void toolTipBoxStaysInside_data()
    {
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<QRectF>("connector");
        QTest::addColumn<QRectF>("box");
        QTest::newRow("room on the right") << QSize(400, 100) << QRectF(100, 60, 40, 20) << QRectF(160, 10, 220, 80);
        QTest::newRow("cut off: to the left") << QSize(400, 100) << QRectF(300, 60, 40, 20)
                                              << QRectF(60, 10, 220, 80);
        QTest::newRow("centred in a wider widget: room") << QSize(800, 100) << QRectF(300, 60, 40, 20)
                                                         << QRectF(360, 10, 220, 80);
        QTest::newRow("shrunk panel: to the left") << QSize(200, 50) << QRectF(300, 60, 40, 20)
                                                   << QRectF(60, 10, 220, 80);
        QTest::newRow("no room either side: within the right edge") << QSize(200, 50) << QRectF(160, 60, 40, 20)
                                                                    << QRectF(180, 10, 220, 80);
    }
    void toolTipBoxStaysInside()
    {
        QFETCH(QSize, widget);
        QFETCH(QRectF, connector);
        QFETCH(QRectF, box);
        tr4cControlConnection control;
        control.setBackgroundPixmap(solid(QSize(400, 100), QColor(100, 100, 100)));
        control.resize(widget);
        control.setConnectorRect(2, connector);
        QCOMPARE(control.toolTipRect(2), box);

        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        moveTo(control, control.connectorScreenRect(2).center());
        control.fadeAnimation()->stop();
        control.setToolTipAlpha(255);
        const QImage image = control.grab().toImage();
        // Inside the box, just within its left edge and past its outline.
        const QPointF probe = QPointF(box.left() + 6, box.center().y()) * control.scale() + control.offset();
        if (image.rect().contains(probe.toPoint()))
            QVERIFY(qGray(image.pixel(probe.toPoint())) < 30);
        const QPointF boxRight = QPointF(box.right(), box.top()) * control.scale() + control.offset();
        QVERIFY(boxRight.x() <= widget.width());
        const QPointF boxLeft = QPointF(box.left(), box.top()) * control.scale() + control.offset();
        QVERIFY(boxLeft.x() >= 0);
    }

    // Enter A fades in, A to B keeps the fade and jumps, leaving fades B out.
    void hoverStateMachine()
    {
        tr4cControlConnection control;
        control.resize(400, 200);
        control.setConnectorRect(0, QRectF(10, 100, 20, 20));
        control.setConnectorRect(1, QRectF(50, 100, 20, 20));
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        QPropertyAnimation* fade = control.fadeAnimation();
        QCOMPARE(fade->targetObject(), &control);
        QCOMPARE(fade->propertyName(), QByteArray("toolTipAlpha"));
        QCOMPARE(control.hoveredConnector(), -1);
        QCOMPARE(control.previousConnector(), -1);

        moveTo(control, QPointF(20, 110));
        QCOMPARE(control.hoveredConnector(), 0);
        QCOMPARE(control.previousConnector(), -1);
        QCOMPARE(fade->endValue(), QVariant(255));
        QCOMPARE(fade->duration(), 250);
        QCOMPARE(fade->state(), QAbstractAnimation::Running);

        QTest::qWait(50);
        const int alphaBefore = control.toolTipAlpha();
        moveTo(control, QPointF(60, 110));
        QCOMPARE(control.hoveredConnector(), 1);
        QCOMPARE(control.previousConnector(), 0);
        // No new fade: the same one runs on from where it was.
        QCOMPARE(fade->endValue(), QVariant(255));
        QVERIFY(control.toolTipAlpha() >= alphaBefore);

        VEK_TRY_COMPARE_WITH_TIMEOUT(control.toolTipAlpha(), 255, 2000);
        QCOMPARE(control.toolTipText(0, 0), QStringLiteral("Format:"));
        QCOMPARE(control.toolTipText(3, 0), QStringLiteral("Mode:"));

        moveTo(control, QPointF(200, 20));
        QCOMPARE(control.hoveredConnector(), -1);
        QCOMPARE(control.previousConnector(), 1);
        QCOMPARE(fade->endValue(), QVariant(0));
        QCOMPARE(fade->startValue(), QVariant(255));
        VEK_TRY_COMPARE_WITH_TIMEOUT(control.toolTipAlpha(), 0, 2000);

        // A move that changes nothing restarts nothing.
        moveTo(control, QPointF(210, 20));
        QCOMPARE(control.previousConnector(), 1);
        QCOMPARE(fade->state(), QAbstractAnimation::Stopped);
    }

    // The box's text is read from the model while it shows, so a change of
    // format shows at the next paint.
    void visibleTextFollowsTheModel()
    {
        tr4cModelBackend backend;
        tr4cTrackerBackend::instance()->setModel(&backend);
        backend.hardwareInputs(0)->setHdmi(tr40Telegram::VideoFormat_720p50);
        tr4cControlConnection control;
        control.resize(400, 200);
        control.setConnectorRect(1, QRectF(10, 100, 20, 20));
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        moveTo(control, QPointF(20, 110));
        VEK_TRY_COMPARE_WITH_TIMEOUT(control.toolTipAlpha(), 255, 2000);
        control.repaint();
        QCOMPARE(control.toolTipText(0, 1), QStringLiteral("720p50"));
        backend.hardwareInputs(0)->setHdmi(tr40Telegram::VideoFormat_1080i5994);
        control.repaint();
        QCOMPARE(control.toolTipText(0, 1), QStringLiteral("1080i5994"));
        QCOMPARE(control.toolTipText(3, 1), QStringLiteral("Interlace"));
        tr4cTrackerBackend::instance()->setModel(nullptr);
    }

    // Format, resolution, frame rate and mode of each connector, through
    // the value tables; the genlock's rate says whether it is locked.
    void toolTipValues_data()
    {
        QTest::addColumn<int>("connector");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QStringList>("values");

        const QString none = QStringLiteral("---");
        QTest::newRow("DisplayPort 1080p50") << 0 << 10 << false
                                             << QStringList{"1080p50", "1920x1080", "50.00", "Progressive"};
        QTest::newRow("input 1 SDI 4 2160p5994") << 5 << 23 << false
                                                 << QStringList{"2160p5994", "3840x2160", "59.94", "Progressive"};
        QTest::newRow("input 2 SDI 3 1080i5994") << 9 << 5 << false
                                                 << QStringList{"1080i5994", "1920x1080", "59.94", "Interlace"};
        QTest::newRow("nothing connected") << 6 << 255 << false << QStringList{"Not Connected", none, none, none};
        QTest::newRow("unknown format") << 2 << 200 << false << QStringList{"Not Connected", none, none, none};
        QTest::newRow("custom: no geometry, no rate") << 7 << 1 << false << QStringList{"Custom", none, none, none};
        QTest::newRow("genlock locked") << 11 << 4 << true
                                        << QStringList{"1080i50", "1920x1080", "50.00 / Locked", "Interlace"};
        QTest::newRow("genlock not locked") << 11 << 12 << false
                                            << QStringList{"1080p60", "1920x1080", "60.00 / Not Locked", "Progressive"};
        QTest::newRow("genlock unknown format") << 11 << 99 << true
                                                << QStringList{"Not Connected", none, "--- / Locked", none};
        QTest::newRow("connector beyond the panel") << 12 << 10 << false
                                                    << QStringList{"No Signal", none, none, none};
    }
    void toolTipValues()
    {
        QFETCH(int, connector);
        QFETCH(int, format);
        QFETCH(bool, locked);
        QFETCH(QStringList, values);

        tr4cModelBackend backend;
        tr4cTrackerBackend::instance()->setModel(&backend);
        const int track = connector >= 6 && connector <= 10 ? 1 : 0;
        tr4cDataBackendHardwareInputs* inputs = backend.hardwareInputs(track);
        // Every other connector holds something else, so a wrong key shows.
        for (auto setter : {&tr4cDataBackendHardwareInputs::setDp, &tr4cDataBackendHardwareInputs::setHdmi,
                            &tr4cDataBackendHardwareInputs::setSdi1, &tr4cDataBackendHardwareInputs::setSdi2,
                            &tr4cDataBackendHardwareInputs::setSdi3, &tr4cDataBackendHardwareInputs::setSdi4})
            (inputs->*setter)(3);
        static const QMap<int, void (tr4cDataBackendHardwareInputs::*)(int)> setters{
            {0, &tr4cDataBackendHardwareInputs::setDp},   {1, &tr4cDataBackendHardwareInputs::setHdmi},
            {2, &tr4cDataBackendHardwareInputs::setSdi1}, {3, &tr4cDataBackendHardwareInputs::setSdi2},
            {4, &tr4cDataBackendHardwareInputs::setSdi3}, {5, &tr4cDataBackendHardwareInputs::setSdi4},
            {6, &tr4cDataBackendHardwareInputs::setHdmi}, {7, &tr4cDataBackendHardwareInputs::setSdi1},
            {8, &tr4cDataBackendHardwareInputs::setSdi2}, {9, &tr4cDataBackendHardwareInputs::setSdi3},
            {10, &tr4cDataBackendHardwareInputs::setSdi4}};
        if (setters.contains(connector))
            (inputs->*setters.value(connector))(format);
        backend.genlock()->setFormat(connector == 11 ? format : 3);
        backend.genlock()->setLocked(locked);

        tr4cControlConnection control;
        QCOMPARE(control.toolTipValues(connector), values);
        tr4cTrackerBackend::instance()->setModel(nullptr);
    }

    void withoutModelNoSignal()
    {
        tr4cControlConnection control;
        const QString none = QStringLiteral("---");
        QCOMPARE(control.toolTipValues(1), (QStringList{"No Signal", none, none, none}));
        QCOMPARE(control.toolTipValues(11), (QStringList{"No Signal", none, "--- / Not Locked", none}));
    }

    // Layers by state, LEDs by colour; an LED without a position and an
    // overlay state without a picture draw nothing.
    void paintsLayersAndLeds()
    {
        tr4cControlConnection control;
        control.resize(200, 100);
        control.setBackgroundPixmap(solid(QSize(200, 100), QColor(20, 20, 20)));
        control.setInputsPosition(QPoint(10, 10));
        control.setInput1Pixmap(0, solid(QSize(20, 20), Qt::white));
        control.setInput1Pixmap(1, solid(QSize(20, 20), Qt::darkCyan));
        control.setOutputsPosition(QPoint(100, 10));
        control.setOutputsPixmap(0, solid(QSize(20, 20), Qt::darkMagenta));
        control.setLedPixmap(tr4cTypes::LedColor_Green, solid(QSize(6, 6), Qt::green));
        control.setLedPosition(0, QPoint(50, 60));
        control.setLedPosition(1, QPoint(70, 60));
        control.setLedPosition(2, QPoint(90, 60));
        control.setLedColor(0, tr4cTypes::LedColor_Green);
        control.setLedColor(1, tr4cTypes::LedColor_Green);
        // No picture for this colour.
        control.setLedColor(2, tr4cTypes::LedColor_Cyan);
        control.removeLedPosition(1);
        control.setInput1State(1);
        control.setOutputsOverlayState(7);

        QCOMPARE(control.input1State(), 1);
        QCOMPARE(control.outputsOverlayState(), 7);
        QCOMPARE(control.ledColor(1), int(tr4cTypes::LedColor_Green));
        QVERIFY(!control.hasLedPosition(1));
        QCOMPARE(control.ledColor(5), -1);

        const QImage image = control.grab().toImage();
        QCOMPARE(image.pixelColor(15, 15), QColor(Qt::darkCyan));
        QCOMPARE(image.pixelColor(105, 15), QColor(Qt::darkMagenta));
        QCOMPARE(image.pixelColor(53, 63), QColor(Qt::green));
        QCOMPARE(image.pixelColor(73, 63), QColor(20, 20, 20));
        QCOMPARE(image.pixelColor(93, 63), QColor(20, 20, 20));
    }

    // Most of a layer is transparent: only the part that is not is held,
    // and the panel shows exactly what the whole layer would.
    void holdsTheVisiblePartOfLayers_data()
    {
        QTest::addColumn<QSize>("widget");
        QTest::newRow("unscaled") << QSize(200, 100);
        QTest::newRow("shrunk to half") << QSize(100, 50);
        QTest::newRow("shrunk to 0.7") << QSize(140, 70);
    }
    void holdsTheVisiblePartOfLayers()
    {
        QFETCH(QSize, widget);
        QImage background(200, 100, QImage::Format_RGB32);
        for (int y = 0; y < background.height(); ++y) {
            for (int x = 0; x < background.width(); ++x)
                background.setPixelColor(x, y, QColor(x, y * 2, 90));
        }
        // A soft-edged, half-transparent spot in a wholly transparent layer.
        QImage layer(200, 100, QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        {
            QPainter painter(&layer);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 200, 0, 160));
            painter.drawEllipse(QRectF(121.5, 41.5, 23, 11));
        }
        const QPoint position(7, 3);

        tr4cControlConnection control;
        control.resize(widget);
        control.setBackgroundPixmap(QPixmap::fromImage(background));
        control.setInputsPosition(position);
        control.setInput1Pixmap(0, QPixmap::fromImage(layer));
        control.setInput1State(0);
        const QImage shown = control.grab().toImage().convertToFormat(QImage::Format_RGB32);

        // The whole layer drawn over the background, as the panel fits them.
        tr4cControlConnection plain;
        plain.resize(widget);
        plain.setBackgroundPixmap(QPixmap::fromImage(background));
        QImage expected = plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
        {
            const double scale = double(widget.width()) / background.width();
            QPainter painter(&expected);
            const QSize size(qRound(layer.width() * scale), qRound(layer.height() * scale));
            const QPixmap whole = QPixmap::fromImage(layer).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            painter.drawPixmap(QPoint(qRound(position.x() * scale), qRound(position.y() * scale)), whole);
        }
        QCOMPARE(shown, expected);

        const qint64 backgroundBytes = qint64(widget.width()) * widget.height() * 4;
        QCOMPARE(control.shownPictureCount(), 2);
        QVERIFY2(control.shownPictureBytes() - backgroundBytes < backgroundBytes / 10,
                 qPrintable(QString::number(control.shownPictureBytes())));
    }

    // A picture is decoded once for the size it shows at, by whichever
    // panel shows it first: a state switched back and forth, a size that
    // comes back and a second panel showing the same pictures decode
    // nothing again, and each paint still shows the right picture.
    void decodesEachPictureOnce_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("decodes");
        QTest::newRow("input state back and forth") << "states" << 1;
        QTest::newRow("size back and forth") << "sizes" << 3;
        QTest::newRow("second panel") << "panels" << 0;
    }
    void decodesEachPictureOnce()
    {
        QFETCH(QString, change);
        QFETCH(int, decodes);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString background = writePicture(dir, "background", QSize(400, 200), QColor(20, 20, 20));
        const QString cyan = writePicture(dir, "cyan", QSize(100, 100), Qt::darkCyan);
        const QString magenta = writePicture(dir, "magenta", QSize(100, 100), Qt::darkMagenta);
        QVERIFY(!background.isEmpty() && !cyan.isEmpty() && !magenta.isEmpty());
        sharedPictures().dropUnused();

        auto build = [&](tr4cControlConnection& rControl) {
            rControl.setBackgroundPicture(background);
            rControl.setInputsPosition(QPoint(100, 50));
            rControl.setInput1Picture(0, cyan);
            rControl.setInput1Picture(1, magenta);
            // Shrunk to half: every picture is scaled.
            rControl.resize(200, 100);
        };
        // The middle of the input layer, on the screen.
        auto shows = [](tr4cControlConnection& rControl) {
            const QPointF middle = QPointF(150, 100) * rControl.scale() + rControl.offset();
            return rControl.grab().toImage().pixelColor(middle.toPoint());
        };
        tr4cControlConnection control;
        build(control);
        QCOMPARE(shows(control), QColor(Qt::darkCyan));
        control.setInput1State(1);
        QCOMPARE(shows(control), QColor(Qt::darkMagenta));
        control.setInput1State(0);
        const int before = sharedProbe().makeCount();

        if (change == QLatin1String("states")) {
            for (int i = 0; i < 3; ++i) {
                control.setInput1State(1);
                QCOMPARE(shows(control), QColor(Qt::darkMagenta));
                control.setInput1State(0);
                QCOMPARE(shows(control), QColor(Qt::darkCyan));
            }
            // One more state never shown before.
            control.setInput1Picture(2, writePicture(dir, "yellow", QSize(100, 100), Qt::darkYellow));
            control.setInput1State(2);
            QCOMPARE(shows(control), QColor(Qt::darkYellow));
        } else if (change == QLatin1String("sizes")) {
            // Background and layer at the new size, then the layer's other
            // state there; back at the first size, nothing is decoded.
            control.resize(300, 150);
            QCOMPARE(control.scale(), 0.75);
            QCOMPARE(shows(control), QColor(Qt::darkCyan));
            control.setInput1State(1);
            QCOMPARE(shows(control), QColor(Qt::darkMagenta));
            for (int i = 0; i < 3; ++i) {
                control.resize(200, 100);
                QCOMPARE(shows(control), QColor(Qt::darkMagenta));
                control.resize(300, 150);
                QCOMPARE(shows(control), QColor(Qt::darkMagenta));
            }
        } else {
            tr4cControlConnection second;
            build(second);
            QCOMPARE(shows(second), QColor(Qt::darkCyan));
            second.setInput1State(1);
            QCOMPARE(shows(second), QColor(Qt::darkMagenta));
        }
        QCOMPARE(sharedProbe().makeCount() - before, decodes);
    }

    // Pictures given by file are decoded ahead, off this thread: once the
    // reader is done, a paint that shows them for the first time decodes
    // nothing here, whatever the state. Those never shown are dropped once
    // the panel is still; a state shown after that is decoded here, right.
    void picturesAreReadAhead()
    {
        struct Restore
        {
            ~Restore() { sharedProbe().setKeepDelay(tr4cManagerPictures::DefaultKeepDelay); }
        } restore;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QList<QColor> colours{Qt::darkCyan, Qt::darkMagenta, Qt::darkYellow, Qt::darkGreen};
        QStringList states;
        for (int state = 0; state < colours.size(); ++state)
            states << writePicture(dir, QStringLiteral("state%1").arg(state), QSize(100, 100), colours.at(state));
        const QString background = writePicture(dir, "background", QSize(400, 200), QColor(20, 20, 20));
        QVERIFY(!background.isEmpty() && !states.contains(QString()));
        sharedPictures().dropUnused();

        tr4cControlConnection control;
        control.setBackgroundPicture(background);
        control.setInputsPosition(QPoint(100, 50));
        for (int state = 0; state < states.size(); ++state)
            control.setInput1Picture(state, states.at(state));
        control.resize(200, 100);
        VEK_TRY_VERIFY(!sharedProbe().isReading());
        QCOMPARE(sharedProbe().readyCount(), 5);
        // From the first paint on, short enough for the test to wait for.
        sharedProbe().setKeepDelay(300);

        const int before = sharedProbe().directReadCount();
        const int made = sharedProbe().makeCount();
        auto shows = [&control] { return control.grab().toImage().pixelColor(75, 50); };
        for (int state : {0, 1, 2}) {
            control.setInput1State(state);
            QCOMPARE(shows(), colours.at(state));
        }
        QCOMPARE(sharedProbe().directReadCount(), before);
        QCOMPARE(sharedProbe().makeCount() - made, 4);
        // Handed over, not kept twice.
        QCOMPARE(sharedProbe().readyCount(), 1);

        VEK_TRY_COMPARE(sharedProbe().readyCount(), 0);
        control.setInput1State(3);
        QCOMPARE(shows(), colours.at(3));
        QCOMPARE(sharedProbe().directReadCount(), before + 1);
    }

    // On a shown panel, the pictures the next paint shows are scaled by the
    // reader as soon as their size or state is known: the paint only copies
    // them, and they look as if the paint had scaled them.
    void picturesAreScaledAhead_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("resized") << "size";
        QTest::newRow("other state") << "state";
        QTest::newRow("reserved strip") << "strip";
    }
    void picturesAreScaledAhead()
    {
        QFETCH(QString, change);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Gradients, so that a scaling done otherwise would show.
        auto gradient = [&dir](const QString& rName, const QSize& rSize, int iHue) {
            QImage image(rSize, QImage::Format_RGB32);
            for (int y = 0; y < rSize.height(); ++y) {
                for (int x = 0; x < rSize.width(); ++x)
                    image.setPixelColor(x, y, QColor::fromHsv(iHue, 40 + (x * 7) % 215, 40 + (y * 13) % 215));
            }
            const QString path = dir.filePath(rName + QStringLiteral(".png"));
            return image.save(path) ? path : QString();
        };
        const QString background = gradient("background", QSize(400, 200), 200);
        const QStringList states{gradient("state0", QSize(100, 100), 20), gradient("state1", QSize(100, 100), 90)};
        QVERIFY(!background.isEmpty() && !states.contains(QString()));
        sharedPictures().dropUnused();

        auto build = [&](tr4cControlConnection& rControl, bool bFiles) {
            if (bFiles) {
                rControl.setBackgroundPicture(background);
                for (int state = 0; state < states.size(); ++state)
                    rControl.setInput1Picture(state, states.at(state));
            } else {
                rControl.setBackgroundPixmap(QPixmap(background));
                for (int state = 0; state < states.size(); ++state)
                    rControl.setInput1Pixmap(state, QPixmap(states.at(state)));
            }
            rControl.setInputsPosition(QPoint(100, 50));
            rControl.resize(200, 100);
        };
        // A child, so that its size changes at once, as in the main window.
        QWidget window;
        window.resize(400, 300);
        auto* control = new tr4cControlConnection(&window);
        build(*control, true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        VEK_TRY_VERIFY(control->paintCount() > 0);
        VEK_TRY_VERIFY(!sharedProbe().isReading());

        // The same panel from pixmaps, which the paint scales itself.
        tr4cControlConnection reference;
        build(reference, false);
        auto apply = [&change](tr4cControlConnection& rControl) {
            if (change == QLatin1String("size"))
                rControl.resize(300, 150);
            else if (change == QLatin1String("state"))
                rControl.setInput1State(1);
            else
                rControl.setReservedRight(60);
        };
        const int scaled = sharedProbe().paintScaleCount();
        apply(*control);
        // No events: the window's own paint waits until the reader is done.
        QDeadlineTimer deadline(5000);
        while (sharedProbe().isReading() && !deadline.hasExpired())
            QThread::msleep(1);
        QVERIFY(sharedProbe().scaledReadyCount() > 0);
        const int sources = sharedProbe().readyCount();
        const QImage shown = control->grab().toImage();
        QCOMPARE(sharedProbe().paintScaleCount(), scaled);
        QCOMPARE(sharedProbe().scaledReadyCount(), 0);
        // The decoded sources stay for the next size, not decoded again.
        QCOMPARE(sharedProbe().readyCount(), sources);
        apply(reference);
        const QImage expected = reference.grab().toImage();
        QCOMPARE(shown.size(), expected.size());
        QVERIFY(sharedProbe().paintScaleCount() > scaled);
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    }

    // Once the panels are still, only the pictures they show are kept; a
    // state shown again afterwards is made again, and shows right.
    void keepsOnlyShownPicturesWhenStill()
    {
        QCOMPARE(sharedProbe().keepDelay(), 5000);
        struct Restore
        {
            ~Restore() { sharedProbe().setKeepDelay(tr4cManagerPictures::DefaultKeepDelay); }
        } restore;
        sharedProbe().setKeepDelay(50);
        sharedPictures().dropUnused();

        tr4cControlConnection control;
        control.resize(200, 100);
        control.setBackgroundPixmap(solid(QSize(400, 200), QColor(20, 20, 20)));
        control.setInputsPosition(QPoint(100, 50));
        control.setInput1Pixmap(0, solid(QSize(100, 100), Qt::darkCyan));
        control.setInput1Pixmap(1, solid(QSize(100, 100), Qt::darkMagenta));
        control.setInput1Pixmap(2, solid(QSize(100, 100), Qt::darkYellow));
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        for (int state : {1, 2, 0}) {
            control.setInput1State(state);
            control.repaint();
        }
        QCOMPARE(sharedProbe().madeCount(), 4);
        const int released = tcUtilsMemory::releaseCount();
        // Background and input state 0.
        VEK_TRY_COMPARE(sharedProbe().madeCount(), 2);
        QCOMPARE(control.shownPictureCount(), 2);
        // What they held goes back to the system, not only to the heap.
        VEK_TRY_COMPARE(tcUtilsMemory::releaseCount(), released + 1);

        const int before = sharedProbe().makeCount();
        control.setInput1State(2);
        control.repaint();
        QCOMPARE(sharedProbe().makeCount() - before, 1);
        QCOMPARE(control.grab().toImage().pixelColor(75, 50), QColor(Qt::darkYellow));
    }

    // The device's answers switch the layers many times within a few
    // milliseconds: the changes within one frame of a paint are shown by
    // one later paint, with the last state.
    void burstOfChangesPaintsOnce()
    {
        QCOMPARE(tr4cViewPacing::widgetInterval(), 33);
        struct Restore
        {
            ~Restore() { tr4cViewPacing::setWidgetInterval(tr4cViewPacing::DefaultWidgetInterval); }
        } restore;
        // Long enough that the whole burst falls within it.
        tr4cViewPacing::setWidgetInterval(400);

        tr4cControlConnection control;
        control.resize(200, 100);
        control.setBackgroundPixmap(solid(QSize(200, 100), QColor(20, 20, 20)));
        control.setInputsPosition(QPoint(10, 10));
        const QList<QColor> colours{Qt::white, Qt::darkCyan, Qt::darkMagenta, Qt::darkYellow, Qt::darkGreen};
        for (int state = 0; state < colours.size(); ++state)
            control.setInput1Pixmap(state, solid(QSize(20, 20), colours.at(state)));
        control.setLedPixmap(tr4cTypes::LedColor_Green, solid(QSize(6, 6), Qt::green));
        control.setLedPosition(0, QPoint(50, 60));
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        VEK_TRY_VERIFY(control.paintCount() > 0);
        const int before = control.paintCount();

        for (int state = 1; state < colours.size(); ++state) {
            control.setInput1State(state);
            control.setLedColor(0, state % 2 ? tr4cTypes::LedColor_Green : tr4cTypes::LedColor_Gray);
            control.setOutputsState(state);
            QCoreApplication::processEvents();
        }
        VEK_TRY_VERIFY(control.paintCount() > before);
        // One paint; a second only where the machine stalled a whole frame.
        QVERIFY(control.paintCount() <= before + 2);
        const QImage image = control.grab().toImage();
        QCOMPARE(image.pixelColor(15, 15), colours.last());
        QCOMPARE(image.pixelColor(53, 63), QColor(20, 20, 20));
    }

    // Pictures are copies: changing the caller's pixmap afterwards changes
    // nothing on the panel.
    void keepsItsOwnPictures()
    {
        tr4cControlConnection control;
        control.resize(40, 40);
        QPixmap picture = solid(QSize(40, 40), Qt::blue);
        control.setBackgroundPixmap(picture);
        picture.fill(Qt::red);
        QCOMPARE(control.grab().toImage().pixelColor(20, 20), QColor(Qt::blue));
    }

    // After the read-back, each connector's box shows the simulator's
    // format of that connector through the value tables.
    void toolTipsMatchTheDevice()
    {
        tr4cSimulatorFixture fixture;
        QVERIFY(fixture.startDevice());
        simDevice& device = fixture.device();
        const QStringList input1Keys{"Dp", "Hdmi", "Sdi1", "Sdi2", "Sdi3", "Sdi4"};
        const QStringList input2Keys{"Hdmi", "Sdi1", "Sdi2", "Sdi3", "Sdi4"};
        const QList<int> input1Formats{10, 4, 22, 0, 255, 17};
        const QList<int> input2Formats{8, 27, 255, 12, 1};
        for (int i = 0; i < input1Keys.size(); ++i)
            QVERIFY(device.setValue(QStringLiteral("Input1/") + input1Keys.at(i), input1Formats.at(i)));
        for (int i = 0; i < input2Keys.size(); ++i)
            QVERIFY(device.setValue(QStringLiteral("Input2/") + input2Keys.at(i), input2Formats.at(i)));
        QVERIFY(device.setValue(QStringLiteral("Genlock/Format"), 7));
        QVERIFY(device.setValue(QStringLiteral("Genlock/Locked"), 0));
        QVERIFY(fixture.connect());
        QVERIFY(fixture.waitForReadBack());

        tr4cControlConnection control;
        const QList<int> formats = input1Formats + input2Formats + QList<int>{7};
        for (int connector = 0; connector < tr4cControlConnection::ConnectorCount; ++connector) {
            const auto format = tr40Telegram::VideoFormat(formats.at(connector));
            const QSize size = tr40UtilsTelegramValues::videoFormatSize(format);
            const QStringList values = control.toolTipValues(connector);
            QCOMPARE(values.value(0), videoFormatToString(format));
            QCOMPARE(values.value(1), size.isValid() ? QStringLiteral("%1x%2").arg(size.width()).arg(size.height())
                                                     : QStringLiteral("---"));
        }
        QCOMPARE(control.toolTipValues(11).value(2), QStringLiteral("50.00 / Not Locked"));
    }

private:
    QTemporaryDir m_data;
};

QTEST_MAIN(tst_tr4cControlConnection)
#include "tst_tr4cControlConnection.moc"
