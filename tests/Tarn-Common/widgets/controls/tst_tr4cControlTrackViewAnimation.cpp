/*
 * Drives the animation view with simulated mouse events and checks both what it shows and what it
 * writes to the backend, runtime and configuration models. Frame records hold the start rectangle
 * and animation records the end rectangle; positions run from -1 to 1 in both view and records,
 * while sizes are fractions in the view and pixels of a 7680 x 4320 canvas in the records. A test
 * fills the records first, then calls setTrack and setFrame to bring them into the view, then
 * clicks or drags and reads the models back. The models reach the view through global trackers, so
 * they are registered before it is built and outlive it.
 */
#include "Tarn-Common/data/tr4cDataBackendFrameMaximize.h"
#include "Tarn-Common/data/tr4cDataBackendInput.h"
#include "Tarn-Common/data/tr4cDataBackendTrackSelect.h"
#include "Tarn-Common/data/tr4cDataConfigurationFrame.h"
#include "Tarn-Common/data/tr4cDataRuntimeAnimation.h"
#include "Tarn-Common/data/tr4cDataRuntimeColor.h"
#include "Tarn-Common/data/tr4cDataRuntimeFrame.h"
#include "Tarn-Common/data/tr4cDataRuntimeSignalInput2.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerConfiguration.h"
#include "Tarn-Common/managers/tr4cTrackerRuntime.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelConfiguration.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/widgets/controls/tr4cControlTrackViewAnimation.h"
#include "tests/Tarn-Common/support/tr4cTestSupport.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestMouse.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestShots.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Vek;

namespace {

// 16:9 like the canvas, so the picture fills the widget without bars and the tests can name fixed
// pixel points.
constexpr int s_width = 800;
constexpr int s_height = 450;

// Centre of a rectangle's move zone.
QPointF centreOf(const tr4cControlTrackView& rView, int iRect)
{
    // Position -1 or 1 puts the rectangle flush with an edge, and values between share out the
    // free space. With position x 0.2 and width 0.3 on 800 pixels, the left edge is at 0.6 * (800
    // - 240) = 336 and the centre at 456. The whole widget serves as the picture area, so this
    // holds only while there are no bars.
    return tr4cControlTrackView::pixelRect(rView.framePosition(iRect), rView.frameSize(iRect), rView.width(),
                                           rView.height())
            .center();
}

QColor dimmed(QColor color)
{
    // A factor of 200 halves the brightness. The expected pens of an inactive rectangle are built
    // from this, so it has to match the view's own dimming.
    color.setAlphaF(0.75);
    return color.darker(200);
}

} // namespace

// The animation view over the models: limits, labels and pens, selection,
// maximize and restore, and every edit stopping the animation.
class tst_tr4cControlTrackViewAnimation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt's test mode moves the standard paths away from the user's real settings and data, so
        // it is switched on before anything else runs.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_data.isValid());
        installTestConstants(m_data.path());
    }
    void init()
    {
        // Runs before each test and each data row. Fresh models keep one row's records and limits
        // from leaking into the next.
        m_backend.reset(new tr4cModelBackend);
        m_runtime.reset(new tr4cModelRuntime);
        m_configuration.reset(new tr4cModelConfiguration);
        tr4cTrackerBackend::instance()->setModel(m_backend.data());
        tr4cTrackerRuntime::instance()->setModel(m_runtime.data());
        tr4cTrackerConfiguration::instance()->setModel(m_configuration.data());
        // With the default limit of 3840 x 2160 this input caps a frame at half the canvas, the
        // 0.5 that the maximize test relies on.
        setInput(0, QSize(3840, 2160));
        m_view.reset(new tr4cControlTrackViewAnimation);
        m_view->resize(s_width, s_height);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.data()));
    }
    void cleanup()
    {
        // The view goes first, while the models it uses still exist. The trackers are then
        // detached before the models are deleted, so none of them is left holding a dangling
        // pointer.
        m_view.reset();
        tr4cTrackerBackend::instance()->setModel(nullptr);
        tr4cTrackerRuntime::instance()->setModel(nullptr);
        tr4cTrackerConfiguration::instance()->setModel(nullptr);
        m_configuration.reset();
        m_runtime.reset();
        m_backend.reset();
    }

    // The largest frame is the configured maximum of an input twice the
    // input's size; without a usable input resolution only the
    // configuration limits it.
    void limits_data()
    {
        QTest::addColumn<int>("track");
        QTest::addColumn<QSize>("input0");
        QTest::addColumn<QSize>("input1");
        QTest::addColumn<bool>("secondInput");
        QTest::addColumn<QSize>("configured");
        QTest::addColumn<QSizeF>("maximum");
        const QSize defaults(3840, 2160);
        const QSize small(1280, 720);
        // Each side's maximum is the configured side divided by twice the input's side, and never
        // more than 1. Here 3840 / (2 * 3840) = 0.5; a 1920 wide input gives 3840 / (2 * 1920) =
        // 1.
        QTest::newRow("3840x2160 input") << 0 << QSize(3840, 2160) << small << false << defaults << QSizeF(0.5, 0.5);
        QTest::newRow("1920x1080 input") << 0 << QSize(1920, 1080) << small << false << defaults << QSizeF(1, 1);
        QTest::newRow("no resolution") << 0 << QSize(-1, -1) << small << false << defaults << QSizeF(1, 1);
        // One unusable side drops the input's limit for both: the height of 2160 alone would have
        // given 0.5, yet 1 is expected.
        QTest::newRow("zero width") << 0 << QSize(0, 2160) << small << false << defaults << QSizeF(1, 1);
        QTest::newRow("zero size") << 0 << QSize(0, 0) << small << false << defaults << QSizeF(1, 1);
        // The sides are limited independently: 960 / (2 * 1920) = 0.25 across and 1080 / (2 *
        // 1080) = 0.5 down.
        QTest::newRow("configured below the input") << 0 << QSize(1920, 1080) << small << false << QSize(960, 1080)
                                                    << QSizeF(0.25, 0.5);
        // Track 1 is measured against input 0 here, hence 0.5. In the next row it uses its own
        // 1280 x 720 input, where 3840 / 2560 = 1.5 is cut to 1.
        QTest::newRow("second input shows input 1") << 1 << QSize(3840, 2160) << small << true << defaults
                                                     << QSizeF(0.5, 0.5);
        QTest::newRow("own input") << 1 << QSize(3840, 2160) << small << false << defaults << QSizeF(1, 1);
    }
    void limits()
    {
        QFETCH(int, track);
        QFETCH(QSize, input0);
        QFETCH(QSize, input1);
        QFETCH(bool, secondInput);
        QFETCH(QSize, configured);
        QFETCH(QSizeF, maximum);
        setInput(0, input0);
        setInput(1, input1);
        tr4cDataRuntimeSignalInput2* type = m_runtime->signalInput2();
        type->setType(secondInput ? tr4cTypes::InputType_SecondInput : tr4cTypes::InputType_HDMI);
        m_runtime->commit(*type);
        // The limit is edited in place with no commit to announce it, so it must be set before
        // setTrack and setFrame make the view work out its limits.
        m_configuration->frame(track, 1)->setMaxResolution(configured);
        m_view->setTrack(track);
        m_view->setFrame(1);
        QCOMPARE(m_view->maximumFrameSize(), maximum);
        // The minimum is 256 x 144 canvas pixels, one thirtieth of each side, whatever the input
        // or the configured maximum.
        QCOMPARE(m_view->minimumFrameSize(), QSizeF(256.0 / 7680, 144.0 / 4320));
        // A corner drag far out stops at the maximum.
        m_view->setActiveFrame(0);
        const QRectF start = tr4cControlTrackView::pixelRect(m_view->framePosition(0), m_view->frameSize(0),
                                                             s_width, s_height);
        mouseDrag(m_view.data(), start.bottomRight(), QPointF(800, 450));
        // Not an exact comparison: the drag keeps the rectangle's aspect ratio, so with a maximum
        // such as 0.25 x 0.5 one side can reach its limit while the other stays below.
        QVERIFY(m_view->frameSize(0).width() <= maximum.width());
        QVERIFY(m_view->frameSize(0).height() <= maximum.height());
    }

    // Without a configuration the limits would be negative and every drag
    // would shrink the frame below nothing: the frame may then take what
    // the input allows, down to no size at all.
    void limitsWithoutConfiguration()
    {
        tr4cTrackerConfiguration::instance()->setModel(nullptr);
        setFrame(0, 1, QPointF(0, 0), QSizeF(0.25, 0.25));
        m_view->setTrack(0);
        m_view->setFrame(1);
        QCOMPARE(m_view->minimumFrameSize(), QSizeF(0, 0));
        QCOMPARE(m_view->maximumFrameSize(), QSizeF(1, 1));
        const QRectF start = tr4cControlTrackView::pixelRect(m_view->framePosition(0), m_view->frameSize(0),
                                                             s_width, s_height);
        // The rectangle is 200 pixels wide, and 40 more make 240 / 800 = 0.3. The mouse does not
        // move vertically; the height follows through the aspect ratio.
        mouseDrag(m_view.data(), start.bottomRight(), QPointF(40, 0));
        QCOMPARE(m_view->frameSize(0), QSizeF(0.3, 0.3));
    }

    // The start rectangle carries the frame's letter, the end rectangle
    // "to"; the active one shows the active variant.
    void labels()
    {
        const QPixmap dark(QStringLiteral(":/pixmaps/rects/icon_g_index_dark.png"));
        const QPixmap active(QStringLiteral(":/pixmaps/rects/icon_g_index_active.png"));
        const QPixmap to(QStringLiteral(":/pixmaps/rects/icon_to.png"));
        // Two null pixmaps would give equal images, so without this check a missing resource could
        // let the comparisons below pass.
        QVERIFY(!dark.isNull() && !active.isNull() && !to.isNull());
        m_view->setTrack(1);
        m_view->setFrame(2);
        QCOMPARE(m_view->labelPixmap(0).toImage(), dark.toImage());
        QCOMPARE(m_view->labelPixmapActive(0).toImage(), active.toImage());
        QCOMPARE(m_view->labelPixmap(1).toImage(), to.toImage());
        // Track and frame outside the table keep the labels.
        m_view->setFrame(7);
        QCOMPARE(m_view->labelPixmap(0).toImage(), dark.toImage());
    }

    // Clicking the end rectangle makes it active: the end pen full and
    // dashed, the start pen dimmed and solid; the device is told.
    void clickSelectsTheEndRectangle()
    {
        tr4cDataRuntimeColor* color = m_runtime->color(0, 1);
        color->setStart(Qt::red);
        color->setEnd(Qt::green);
        m_runtime->commitTrack(0, 1, *color);
        setFrame(0, 1, QPointF(-1, -1), QSizeF(0.25, 0.25));
        setAnimation(0, 1, QPointF(1, 1), QSizeF(0.25, 0.25));
        m_view->setTrack(0);
        m_view->setFrame(1);
        QCOMPARE(m_view->framePen(0), QPen(QBrush(Qt::red), 1.0, Qt::SolidLine));
        QCOMPARE(m_view->framePen(1), QPen(QBrush(dimmed(Qt::green)), 1.0, Qt::DashLine));

        QSignalSpy selected(m_backend.data(), &tr4cModelBackend::signalNotifyTrackSelect);
        // The start rectangle in the top-left corner is active and owns the live handles, so this
        // point hits no handle. The press therefore counts as a click on the end rectangle, which
        // spans (600, 337.5) to (800, 450), and not as the start of a drag.
        mouseMove(m_view.data(), QPointF(700, 400));
        mousePress(m_view.data(), QPointF(700, 400));
        mouseRelease(m_view.data(), QPointF(700, 400));
        QCOMPARE(m_view->activeFrame(), 1);
        QCOMPARE(m_view->framePen(0), QPen(QBrush(dimmed(Qt::red)), 1.0, Qt::SolidLine));
        QCOMPARE(m_view->framePen(1), QPen(QBrush(Qt::green), 1.0, Qt::DashLine));
        QCOMPARE(selected.count(), 1);
        const tr4cDataBackendTrackSelect* select = m_backend->trackSelect();
        QCOMPARE(select->trackIndex(), 0);
        QCOMPARE(select->frameIndex(), 1);
        // Type 1 stands for the end rectangle, the same number as its index in the view.
        QCOMPARE(select->frameType(), 1);
        saveShot(m_view.data(), QStringLiteral("trackViewAnimation"));
        // The end rectangle is painted in its full colour now.
        const QImage image = m_view->grab().toImage();
        // The left outline lies near x = 600, but painting and pixel rounding can shift it
        // slightly, so a few columns are searched. The row at 380 is clear of the rectangle's
        // corners.
        bool green = false;
        for (int x = 595; x <= 605 && !green; ++x)
            green = image.pixelColor(x, 380) == QColor(Qt::green);
        QVERIFY(green);
    }

    // A double-click maximizes the active rectangle and keeps its geometry
    // in the FrameMaximize record; a second one restores it.
    void maximizeAndRestore()
    {
        setFrame(0, 1, QPointF(0.2, 0.1), QSizeF(0.3, 0.3));
        m_view->setTrack(0);
        m_view->setFrame(1);
        // The second frame is limited to 3840 x 2160 by default.
        QCOMPARE(m_view->maximumFrameSize(), QSizeF(0.5, 0.5));
        // Created after the view has loaded, so it counts only the commits caused by the
        // double-clicks, one for each.
        QSignalSpy frames(m_runtime.data(), &tr4cModelRuntime::signalNotifyFrame0);

        mouseDoubleClick(m_view.data(), centreOf(*m_view, 0));
        QCOMPARE(m_view->frameSize(0), QSizeF(0.5, 0.5));
        QCOMPARE(m_view->framePosition(0), QPointF(0.2, 0.1));
        const tr4cDataBackendFrameMaximize* stored = m_backend->frameMaximize(0, 1);
        QCOMPARE(stored->sourceSize(), QSizeF(0.3, 0.3));
        QCOMPARE(stored->sourcePosition(), QPointF(0.2, 0.1));
        // The source fields belong to the start rectangle. The destination fields stay at -1,
        // which shows that maximizing one rectangle leaves the other's kept geometry alone.
        QCOMPARE(stored->destinationSize(), QSizeF(-1, -1));
        QCOMPARE(m_runtime->frame(0, 1)->width(), 3840.0);
        QCOMPARE(m_runtime->frame(0, 1)->height(), 2160.0);
        QCOMPARE(frames.count(), 1);

        // The centre is worked out again because the position is kept while the size changes: x
        // moves from 456 at width 0.3 to 440 at width 0.5.
        mouseDoubleClick(m_view.data(), centreOf(*m_view, 0));
        QCOMPARE(m_view->frameSize(0), QSizeF(0.3, 0.3));
        QCOMPARE(m_view->framePosition(0), QPointF(0.2, 0.1));
        QCOMPARE(m_runtime->frame(0, 1)->width(), 0.3 * 7680);
        QCOMPARE(frames.count(), 2);
    }

    // Limits that shrank below the kept size restore to the new maximum at
    // the drag start position.
    void restoreAfterTheLimitsShrank()
    {
        tr4cDataBackendFrameMaximize* stored = m_backend->frameMaximize(0, 0);
        stored->setSourceSize(QSizeF(0.3, 0.3));
        stored->setSourcePosition(QPointF(0.5, 0.5));
        m_backend->commitTrack(0, 0, *stored);
        m_configuration->frame(0, 0)->setMaxResolution(QSize(1920, 1080));
        // The frame already has the maximum size, 1920 / (2 * 3840) = 0.25, so the double-click
        // restores instead of maximizing. The kept 0.3 no longer fits, and the kept position (0.5,
        // 0.5) is dropped along with it.
        setFrame(0, 0, QPointF(-0.2, 0.4), QSizeF(0.25, 0.25));
        m_view->setTrack(0);
        m_view->setFrame(0);
        QCOMPARE(m_view->maximumFrameSize(), QSizeF(0.25, 0.25));
        mouseDoubleClick(m_view.data(), centreOf(*m_view, 0));
        QCOMPARE(m_view->frameSize(0), QSizeF(0.25, 0.25));
        QCOMPARE(m_view->framePosition(0), QPointF(-0.2, 0.4));
    }

    // Every drag step writes the rectangle's record and stops the
    // animation; the status is in the model before the start rectangle's
    // commit, and on the end rectangle's own commit.
    void editsStopTheAnimation_data()
    {
        QTest::addColumn<int>("rect");
        QTest::newRow("start rectangle") << 0;
        QTest::newRow("end rectangle") << 1;
    }
    void editsStopTheAnimation()
    {
        QFETCH(int, rect);
        setFrame(0, 2, QPointF(-0.5, 0), QSizeF(0.25, 0.25));
        setAnimation(0, 2, QPointF(0.5, 0), QSizeF(0.25, 0.25));
        tr4cDataRuntimeAnimation* animation = m_runtime->animation(0, 2);
        animation->setStatus(tr4cTypes::AnimationStatus_Play);
        m_runtime->commitTrack(0, 2, *animation);
        m_view->setTrack(0);
        m_view->setFrame(2);
        // Only the active rectangle has live handles, so the drag below would not move the end
        // rectangle without this.
        m_view->setActiveFrame(rect);

        // What each commit of the rectangle's record sees of the status.
        QList<int> statusAtCommit;
        // Reads the model at the moment of the signal, which is how the order of the writes is
        // checked; looking after the drag would show only the final status.
        auto record = [&]() { statusAtCommit.append(m_runtime->animation(0, 2)->status()); };
        if (rect == 0)
            connect(m_runtime.data(), &tr4cModelRuntime::signalNotifyFrame0, this, record);
        else
            connect(m_runtime.data(), &tr4cModelRuntime::signalNotifyAnimation0, this, record);
        mouseDrag(m_view.data(), centreOf(*m_view, rect), QPointF(30, 10), 3);
        // The lambda refers to a local list, so it is disconnected before the checks, any of which
        // can leave the function early.
        disconnect(m_runtime.data(), nullptr, this, nullptr);

        // Three drag steps give three commits, each seeing status 0 instead of Play. An extra
        // commit of the same record would lengthen the list and fail the test.
        QCOMPARE(statusAtCommit, (QList<int>{0, 0, 0}));
        const QPointF position = m_view->framePosition(rect);
        const double x = rect == 0 ? m_runtime->frame(0, 2)->x() : m_runtime->animation(0, 2)->x();
        QCOMPARE(x, position.x());
        // 30 pixels over 600 free pixels are 2 * 30 / 600 = 0.1, so x must have grown from its
        // starting value.
        QVERIFY(position.x() > (rect == 0 ? -0.5 : 0.5));
    }

    // While a drag is in progress the model's echoes do not move the
    // rectangles; afterwards they do.
    void echoesIgnoredWhileDragging()
    {
        setFrame(0, 0, QPointF(0, 0), QSizeF(0.25, 0.25));
        setAnimation(0, 0, QPointF(0.5, 0.5), QSizeF(0.25, 0.25));
        m_view->setTrack(0);
        m_view->setFrame(0);
        // The test wires the model's signals to the view's slots itself. The 0 in the signal names
        // is the track, matching the records written below.
        connect(m_runtime.data(), &tr4cModelRuntime::signalNotifyFrame0, m_view.data(),
                &tr4cControlTrackViewAnimation::slotUpdateFrame);
        connect(m_runtime.data(), &tr4cModelRuntime::signalNotifyAnimation0, m_view.data(),
                &tr4cControlTrackViewAnimation::slotUpdateAnimation);

        const QPointF from = centreOf(*m_view, 0);
        mouseMove(m_view.data(), from);
        mousePress(m_view.data(), from);
        mouseMove(m_view.data(), from + QPointF(20, 0), Qt::LeftButton);
        const QPointF dragged = m_view->framePosition(0);
        setFrame(0, 0, QPointF(-0.9, -0.9), QSizeF(0.1, 0.1));
        setAnimation(0, 0, QPointF(-0.5, -0.5), QSizeF(0.1, 0.1));
        // Both rectangles must hold still, including the end rectangle, which is not the one being
        // dragged.
        QCOMPARE(m_view->framePosition(0), dragged);
        QCOMPARE(m_view->frameSize(0), QSizeF(0.25, 0.25));
        QCOMPARE(m_view->framePosition(1), QPointF(0.5, 0.5));
        mouseRelease(m_view.data(), from + QPointF(20, 0));

        // The record is written again after the release; the test does not expect an update
        // skipped during the drag to be replayed.
        setFrame(0, 0, QPointF(-0.9, -0.9), QSizeF(0.1, 0.1));
        QCOMPARE(m_view->framePosition(0), QPointF(-0.9, -0.9));
    }

private:
    void setInput(int iIndex, const QSize& rResolution)
    {
        tr4cDataBackendInput* input = m_backend->input(iIndex);
        input->setResolution(rResolution);
        m_backend->commitAt(iIndex, *input);
    }
    void setFrame(int iTrack, int iFrame, const QPointF& rPosition, const QSizeF& rSize)
    {
        // The record is edited through the model's pointer, and the commit then announces the
        // change to connected slots. A size of 0.25 is stored as 1920 x 1080.
        tr4cDataRuntimeFrame* frame = m_runtime->frame(iTrack, iFrame);
        frame->setX(rPosition.x());
        frame->setY(rPosition.y());
        frame->setWidth(rSize.width() * 7680);
        frame->setHeight(rSize.height() * 4320);
        m_runtime->commitTrack(iTrack, iFrame, *frame);
    }
    void setAnimation(int iTrack, int iFrame, const QPointF& rPosition, const QSizeF& rSize)
    {
        // Only the geometry is written, so a test that needs a playing animation sets the status
        // separately.
        tr4cDataRuntimeAnimation* animation = m_runtime->animation(iTrack, iFrame);
        animation->setX(rPosition.x());
        animation->setY(rPosition.y());
        animation->setWidth(rSize.width() * 7680);
        animation->setHeight(rSize.height() * 4320);
        m_runtime->commitTrack(iTrack, iFrame, *animation);
    }

    // Members are destroyed in reverse order, so the view still goes before the models, and the
    // directory last, if cleanup did not run.
    QTemporaryDir m_data;
    QScopedPointer<tr4cModelBackend> m_backend;
    QScopedPointer<tr4cModelRuntime> m_runtime;
    QScopedPointer<tr4cModelConfiguration> m_configuration;
    QScopedPointer<tr4cControlTrackViewAnimation> m_view;
};

// Creates the QApplication that widgets need. The include after it brings in the moc output, which
// a Q_OBJECT class defined in a source file requires.
QTEST_MAIN(tst_tr4cControlTrackViewAnimation)
#include "tst_tr4cControlTrackViewAnimation.moc"
