#include "Tarn-40/utils/tr40UtilsTelegramValues.h"
#include "Tarn-Common/data/tr4cDataBackendCommunicator.h"
#include "Tarn-Common/data/tr4cDataBackendTrackSelect.h"
#include "Tarn-Common/data/tr4cDataRuntimeAnimation.h"
#include "Tarn-Common/data/tr4cDataRuntimeFrame.h"
#include "Tarn-Common/managers/tr4cTrackerRuntime.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/widgets/controls/tr4cControlTrackViewAnimation.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFramePositions.h"
#include "common/utils/tcUtilsApplication.h"
#include "tests/Tarn-Common/widgets/support/tr4cSimulatorFixture.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestMouse.h"
#include "tests/Tarn-Common/support/tr4cTestSupport.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestStyle.h"

#include "tests/vekTestWait.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Vek;

namespace {

const QSet<int> s_setCommands = {25, 26, 27, 29, 33, 34, 35, 36, 39, 44, 45, 47};

constexpr int s_width = 800;
constexpr int s_height = 450;

// The device's start or end rectangle of a frame.
QRect deviceRect(simDevice& rDevice, int iTrack, int iFrame, const char* pWhich)
{
    auto number = [&](const char* pKey) {
        return int(rDevice.state().number(
                simDeviceState::frameKey(iTrack + 1, iFrame + 1, (QByteArray(pWhich) + pKey).constData())));
    };
    return QRect(QPoint(number("Left"), number("Top")), QPoint(number("Right"), number("Bottom")));
}

// Start and end rectangle of a rectangle telegram: hi and lo bytes of
// left, right, top, bottom each.
QPair<QRect, QRect> telegramRects(const QList<int>& rParameters)
{
    auto value = [&](int i) { return rParameters.at(2 + 2 * i) * 256 + rParameters.at(3 + 2 * i); };
    return {QRect(QPoint(value(0), value(2)), QPoint(value(1), value(3))),
            QRect(QPoint(value(4), value(6)), QPoint(value(5), value(7)))};
}

QPointF centreOf(const tr4cControlTrackView& rView, int iRect)
{
    return tr4cControlTrackView::pixelRect(rView.framePosition(iRect), rView.frameSize(iRect), rView.width(),
                                           rView.height())
            .center();
}

tr4cModelRuntime* runtime()
{
    return tr4cTrackerRuntime::instance()->model();
}

} // namespace

// The frame editors against the simulated device, with the communicator
// connected: what a drag, a click, a double-click and the grid layout send.
class tst_tr4cControlTrackViewSimulator : public QObject
{
    Q_OBJECT
    // Registered first, so every dialog built by the tests finds the look.
    tr4cTestStyle m_style;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
        QVERIFY(m_data.isValid());
        installTestConstants(m_data.path());
    }

    void init()
    {
        m_fixture.reset(new tr4cSimulatorFixture);
        // The tests know the device idle from the next status poll.
        m_fixture->setRefresh(50);
        QVERIFY2(m_fixture->startDevice(), qPrintable(simulator().errorString()));
        QVERIFY(m_fixture->connect());
        QVERIFY(m_fixture->waitForReadBack());

        m_view.reset(new tr4cControlTrackViewAnimation);
        m_view->resize(s_width, s_height);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.data()));
    }
    void cleanup()
    {
        m_view.reset();
        m_fixture.reset();
    }

    // A drag of frame A by 10 pixels in five steps: the model holds the
    // moved position, the device the same rectangle; each step sent one
    // rectangle, and nothing follows the release.
    void dragReachesTheDevice()
    {
        setFrame(0, 0, QPointF(0, 0), 1920, 1080);
        QVERIFY(!setsSent().isEmpty());
        m_view->setTrack(0);
        m_view->setFrame(0);

        // As read back from the device.
        const QSizeF size = m_view->frameSize(0);
        const double y = m_view->framePosition(0).y();
        QCOMPARE(m_view->framePosition(0).x(), 0.0);

        const QPointF from = centreOf(*m_view, 0);
        mouseMove(m_view.data(), from);
        mousePress(m_view.data(), from);
        // The user's moves are turns of the event loop apart: each step's
        // rectangle goes out before the next (the queue would otherwise
        // replace a waiting one by the newer).
        // What the last step wrote, before a poll can read the device back.
        double storedX = 0.0;
        double storedY = 0.0;
        for (int step = 1; step <= 5; ++step) {
            mouseMove(m_view.data(), from + QPointF(2 * step, 0), Qt::LeftButton);
            storedX = runtime()->frame(0, 0)->x();
            storedY = runtime()->frame(0, 0)->y();
            QVERIFY(waitInEventLoop([&]() {
                return client()->queueLength() == 0
                    && !client()->isPending(tr40Telegram::Command_SetTrackRectangle);
            }));
        }
        mouseRelease(m_view.data(), from + QPointF(10, 0));

        const double rectangleWidth = size.width() * s_width;
        const double x = 2.0 * 10 / (s_width - rectangleWidth);
        QCOMPARE(storedX, x);
        QCOMPARE(storedY, y);
        QCOMPARE(m_view->framePosition(0), QPointF(x, y));
        const QRect expected =
                tr4cManagerCommunicator::deviceRectangle(x, y, size.width() * 7680, size.height() * 4320);
        const QList<QList<int>> sent = setsSent();
        QList<QList<int>> rectangles;
        for (const QList<int>& request : sent) {
            if (request.first() == tr40Telegram::Command_SetTrackRectangle)
                rectangles.append(request.mid(1));
        }
        QCOMPARE(rectangles.size(), 5);
        for (const QList<int>& rectangle : rectangles)
            QCOMPARE(rectangle.mid(0, 2), (QList<int>{1, 1}));
        QCOMPARE(telegramRects(rectangles.last()).first, expected);
        QCOMPARE(deviceRect(simulator(), 0, 0, "Start"), expected);

        // Nothing after the release, not even once polls read the frame back.
        QVERIFY(waitForPolls(3));
        QCOMPARE(setsSent(), QList<QList<int>>());
    }

    // A device echo during a drag does not pull the rectangle; after the
    // release the view follows the model again.
    void echoDuringDragIgnored()
    {
        setFrame(0, 0, QPointF(0, 0), 1920, 1080);
        QVERIFY(!setsSent().isEmpty());
        m_view->setTrack(0);
        m_view->setFrame(0);
        connect(m_fixture->runtime(), &tr4cModelRuntime::signalNotifyFrame0, m_view.data(),
                &tr4cControlTrackViewAnimation::slotUpdateFrame);

        const QPointF from = centreOf(*m_view, 0);
        mouseMove(m_view.data(), from);
        mousePress(m_view.data(), from);
        mouseMove(m_view.data(), from + QPointF(20, 0), Qt::LeftButton);
        const QPointF dragged = m_view->framePosition(0);
        // The step has reached the device before the device changes.
        QCOMPARE(setsSent().size(), 3);
        // Changed on the device: the next poll reads it back into the model.
        QVERIFY(simulator().setValue(simDeviceState::frameKey(1, 1, "StartLeft"), 0, true));
        VEK_TRY_COMPARE(tr4cManagerCommunicator::deviceRectangle(runtime()->frame(0, 0)->x(), runtime()->frame(0, 0)->y(),
                                                                 runtime()->frame(0, 0)->width(),
                                                                 runtime()->frame(0, 0)->height())
                                .left(),
                        0);
        QCOMPARE(m_view->framePosition(0), dragged);
        mouseRelease(m_view.data(), from + QPointF(20, 0));
        // The next read-back reaches the view.
        QVERIFY(simulator().setValue(simDeviceState::frameKey(1, 1, "StartLeft"), 10, true));
        VEK_TRY_VERIFY(m_view->framePosition(0) != dragged);
    }

    // Clicking the end rectangle of track 1, frame 2 selects it on the
    // device: input 2, frame 3, end rectangle.
    void clickSelectsOnTheDevice()
    {
        setFrame(1, 2, QPointF(-1, -1), 1920, 1080);
        setAnimation(1, 2, QPointF(1, 1), 1920, 1080);
        QVERIFY(setsSent() != QList<QList<int>>{{-1}});
        m_view->setTrack(1);
        m_view->setFrame(2);
        mouseMove(m_view.data(), QPointF(700, 400));
        mousePress(m_view.data(), QPointF(700, 400));
        mouseRelease(m_view.data(), QPointF(700, 400));

        const tr4cDataBackendTrackSelect* select = m_fixture->backend()->trackSelect();
        QCOMPARE(QList<int>({select->trackIndex(), select->frameIndex(), select->frameType()}), QList<int>({1, 2, 1}));
        const QList<QList<int>> sent = setsSent();
        QCOMPARE(sent, (QList<QList<int>>{{tr40Telegram::Command_SetTrackSelect, 2, 3,
                                           int(tr40UtilsTelegramValues::frameTypeKey(1))}}));
        QCOMPARE(simulator().state().number(QStringLiteral("TrackSelect/Input")), 2.0);
        QCOMPARE(simulator().state().number(QStringLiteral("TrackSelect/Frame")), 3.0);
    }

    // One double-click on a playing frame: the device gets the maximized
    // rectangle and the Stop status, and the model says Stop too.
    void doubleClickStopsThePlayingFrame()
    {
        setFrame(0, 1, QPointF(0.2, 0.1), 0.3 * 7680, 0.3 * 4320);
        QVERIFY(!setsSent().isEmpty());
        const int play = tr40UtilsTelegramValues::animationStatusKey(tr4cTypes::AnimationStatus_Play);
        const int stop = tr40UtilsTelegramValues::animationStatusKey(tr4cTypes::AnimationStatus_Stop);
        QVERIFY(simulator().setValue(simDeviceState::frameKey(1, 2, "Status"), play, true));
        VEK_TRY_COMPARE(runtime()->animation(0, 1)->status(), tr4cTypes::AnimationStatus_Play);
        QVERIFY(waitForIdle());
        QVERIFY(setsSent() != QList<QList<int>>{{-1}});
        m_view->setTrack(0);
        m_view->setFrame(1);
        QCOMPARE(m_view->maximumFrameSize(), QSizeF(0.5, 0.5));
        const QSizeF before = m_view->frameSize(0);
        QVERIFY(qAbs(before.width() - 0.3) < 0.001);

        mouseDoubleClick(m_view.data(), centreOf(*m_view, 0));
        QCOMPARE(m_view->frameSize(0), QSizeF(0.5, 0.5));
        QCOMPARE(m_fixture->backend()->frameMaximize(0, 1)->sourceSize(), before);
        const QList<QList<int>> sent = setsSent();
        QVERIFY(!sent.isEmpty());
        QCOMPARE(runtime()->animation(0, 1)->status(), tr4cTypes::AnimationStatus_Stop);
        QCOMPARE(int(simulator().state().number(simDeviceState::frameKey(1, 2, "Status"))), stop);
        const QPointF position = m_view->framePosition(0);
        const QRect maximized = tr4cManagerCommunicator::deviceRectangle(position.x(), position.y(), 3840, 2160);
        QCOMPARE(deviceRect(simulator(), 0, 1, "Start"), maximized);
    }

    // "Grid 2x2" puts every frame of both tracks into a quarter of the
    // canvas and each animation's end on its start: the last rectangle the
    // device receives per frame says so.
    void gridLayoutReachesTheDevice()
    {
        tr4cDialogFramePositions dialog(m_fixture->window());
        QTimer::singleShot(0, dialog.buttonQuad(), &QPushButton::click);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));

        QMap<QPair<int, int>, QList<int>> last;
        for (const QList<int>& request : setsSent()) {
            if (request.first() == tr40Telegram::Command_SetTrackRectangle)
                last[qMakePair(request.at(1), request.at(2))] = request.mid(1);
        }
        QCOMPARE(last.size(), 8);
        for (int track = 0; track < 2; ++track) {
            for (int frame = 0; frame < 4; ++frame) {
                const QPair<QRect, QRect> rects = telegramRects(last.value(qMakePair(track + 1, frame + 1)));
                const QRect grid(QPoint(frame % 2 ? 3840 : 0, frame / 2 ? 2160 : 0), QSize(3840, 2160));
                const QString where = QStringLiteral("track %1 frame %2").arg(track).arg(frame);
                QVERIFY2(rects.first == grid, qPrintable(where));
                QVERIFY2(rects.second == grid, qPrintable(where));
                QVERIFY2(deviceRect(simulator(), track, frame, "Start") == grid, qPrintable(where));
                QVERIFY2(deviceRect(simulator(), track, frame, "End") == grid, qPrintable(where));
                QCOMPARE(runtime()->animation(track, frame)->width(), 3840.0);
            }
        }
    }

    // The dialog as the user sees it; Cancel changes nothing.
    void gridDialogCancel()
    {
        tr4cDialogFramePositions dialog(m_fixture->window());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(dialog.buttonQuad()->text(), QStringLiteral("Grid 2x2"));
        QCOMPARE(dialog.buttonCancel()->text(), QStringLiteral("Cancel"));
        QVERIFY(dialog.findChild<QLabel*>()->text().startsWith(
                QStringLiteral("This dialog allows you set frames positions in default places.\n")));
        const double before = runtime()->frame(1, 3)->x();
        QTimer::singleShot(0, dialog.buttonCancel(), &QPushButton::click);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(runtime()->frame(1, 3)->x(), before);
        QCOMPARE(setsSent(), QList<QList<int>>());
    }

private:
    void setFrame(int iTrack, int iFrame, const QPointF& rPosition, double dWidth, double dHeight)
    {
        tr4cDataRuntimeFrame* frame = m_fixture->runtime()->frame(iTrack, iFrame);
        frame->setX(rPosition.x());
        frame->setY(rPosition.y());
        frame->setWidth(dWidth);
        frame->setHeight(dHeight);
        m_fixture->runtime()->commitTrack(iTrack, iFrame, *frame);
    }
    void setAnimation(int iTrack, int iFrame, const QPointF& rPosition, double dWidth, double dHeight)
    {
        tr4cDataRuntimeAnimation* animation = m_fixture->runtime()->animation(iTrack, iFrame);
        animation->setX(rPosition.x());
        animation->setY(rPosition.y());
        animation->setWidth(dWidth);
        animation->setHeight(dHeight);
        m_fixture->runtime()->commitTrack(iTrack, iFrame, *animation);
    }

    bool waitForIdle()
    {
        return waitInEventLoop([&]() {
            const QList<simRequestLogEntry> log = simulator().requestLog(m_fixture->connection(1));
            return client()->queueLength() == 0 && !log.isEmpty() && log.last().command == 46
                && !client()->isPending(tr40Telegram::Command_GetDeviceStatus);
        }, 20000);
    }
    // Until the device has answered this many more status polls.
    bool waitForPolls(int iPolls)
    {
        int seen = 0;
        int counted = simulator().requestLog(m_fixture->connection(1)).size();
        return waitInEventLoop([&]() {
            const QList<simRequestLogEntry> log = simulator().requestLog(m_fixture->connection(1));
            for (; counted < log.size(); ++counted)
                seen += log.at(counted).command == 46;
            return seen >= iPolls;
        }, 10000);
    }

    // The settings the device received since the last call; a marker read
    // shows that everything sent before it has arrived. A status poll may
    // follow the marker at once, so it need not be the last request.
    QList<QList<int>> setsSent()
    {
        client()->requestGetTemperatureAndFanStatus();
        const bool arrived = waitInEventLoop([&]() {
            const QList<simRequestLogEntry> log = simulator().requestLog(m_fixture->connection(1));
            return client()->queueLength() == 0 && !client()->isPending(tr40Telegram::Command_GetTemperatureAndFanStatus)
                && std::any_of(log.begin(), log.end(), [](const simRequestLogEntry& rEntry) { return rEntry.command == 43; });
        }, 20000);
        if (!arrived)
            return {{-1}};
        QList<QList<int>> result;
        for (const simRequestLogEntry& entry : simulator().requestLog(m_fixture->connection(1))) {
            if (s_setCommands.contains(entry.command)) {
                QList<int> request{entry.command};
                for (int parameter : entry.parameters)
                    request.append(parameter);
                result.append(request);
            }
        }
        simulator().clearRequestLog();
        return result;
    }

    simDevice& simulator() const { return m_fixture->device(); }
    tr40ManagerProtocolTcp* client() const { return m_fixture->client(); }

    QTemporaryDir m_data;
    QScopedPointer<tr4cSimulatorFixture> m_fixture;
    QScopedPointer<tr4cControlTrackViewAnimation> m_view;
};

QTEST_MAIN(tst_tr4cControlTrackViewSimulator)
#include "tst_tr4cControlTrackViewSimulator.moc"
