/*
 * Drives the area panel and its tab container against a fixture with a simulated device, and
 * checks what ends up in the widgets, in the runtime model and on the wire. Tests that check
 * telegrams build the style, the fixture and then the widget, bring the model into a start state,
 * discard the setup traffic with a call to settings(), act once, and compare what the next
 * settings() call returns. Model changes go through locked edits that end in a commit. They reach
 * a panel either through signals connected by wire() or through an update slot called by hand, and
 * several tests depend on which of the two is used.
 */
#include "Tarn-Common/data/tr4cDataBackendInput.h"
#include "Tarn-Common/data/tr4cDataRuntimeAnimation.h"
#include "Tarn-Common/data/tr4cDataRuntimeFrame.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrack.h"
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerStyle.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "Tarn-Common/widgets/controls/tr4cComboBoxStandardItemModel.h"
#include "Tarn-Common/widgets/controls/tr4cComboBoxVariantList.h"
#include "Tarn-Common/widgets/controls/tr4cControlFrameFormat.h"
#include "Tarn-Common/widgets/controls/tr4cControlPositionSize.h"
#include "Tarn-Common/widgets/controls/tr4cSpeed3.h"
#include "Tarn-Common/widgets/pages/tr4cPanelArea.h"
#include "Tarn-Common/widgets/pages/tr4cPanelAreaComplex.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/controls/tcButtonPixmap.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestChannel.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestShots.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace Vek;

// QTest::addColumn and QFETCH pass values through QVariant, so the telegram list type has to be
// declared as a metatype before the table that uses it as its expected column.
Q_DECLARE_METATYPE(QList<tr4cSent>)

namespace {

// Plain ints, so that a command can stand beside numeric parameters in the expected lists and be
// put into a QList<int> for comparing command orders.
constexpr int Status = tr40Telegram::Command_SetAnimationStatus;
constexpr int Reset = tr40Telegram::Command_SetTrackReset;
constexpr int Rectangle = tr40Telegram::Command_SetTrackRectangle;
constexpr int Speed = tr40Telegram::Command_SetTrackSpeed;
constexpr int Select = tr40Telegram::Command_SetTrackSelect;

// Connects the panel to its track's runtime signals, as the wiring does.
void wire(tr4cModelRuntime* pRuntime, tr4cPanelArea* pPanel)
{
    // The track is read once, at the moment of connecting. setTrack() therefore has to come before
    // wire(): a panel moved to track 1 afterwards would still listen to the signals of track 0.
    // Each track value other than 0 gets the signals of track 1.
    if (pPanel->track() == 0) {
        QObject::connect(pRuntime, &tr4cModelRuntime::signalNotifyAnimation0, pPanel,
                         &tr4cPanelArea::slotUpdateAnimation);
        QObject::connect(pRuntime, &tr4cModelRuntime::signalNotifyFrame0, pPanel, &tr4cPanelArea::slotUpdateFrame);
    } else {
        QObject::connect(pRuntime, &tr4cModelRuntime::signalNotifyAnimation1, pPanel,
                         &tr4cPanelArea::slotUpdateAnimation);
        QObject::connect(pRuntime, &tr4cModelRuntime::signalNotifyFrame1, pPanel, &tr4cPanelArea::slotUpdateFrame);
    }
}

// Puts an animation into a given status through the model and not through the panel. The first
// lambda picks the item, the second changes it and commits it under the same track and frame. A
// wired panel is expected to follow the commit without a further call.
void setStatus(int iTrack, int iFrame, tr4cTypes::AnimationStatus eStatus)
{
    tr4cUtilsModel::edit<tr4cLockerRuntime>(
            [&](tr4cModelRuntime& m) { return m.animation(iTrack, iFrame); },
            [&](tr4cModelRuntime& m, tr4cDataRuntimeAnimation& rItem) {
                rItem.setStatus(eStatus);
                m.commitTrack(iTrack, iFrame, rItem);
            });
}

// Replaces the resolution of one input in the backend model, with the same pick, change and commit
// steps as setStatus(). It accepts sizes that are not valid, which the tests for an unknown
// resolution rely on.
void setInputResolution(int iInput, const QSize& rSize)
{
    tr4cUtilsModel::edit<tr4cLockerBackend>([&](tr4cModelBackend& m) { return m.input(iInput); },
                                            [&](tr4cModelBackend& m, tr4cDataBackendInput& rItem) {
                                                rItem.setResolution(rSize);
                                                m.commitAt(iInput, rItem);
                                            });
}

// Width first, then height, rounded to whole model units, so that a size can be compared as one
// value and a failure prints both numbers.
QList<int> sizeOf(const tr4cDataRuntimeFrame* pFrame)
{
    return {qRound(pFrame->width()), qRound(pFrame->height())};
}

// Sends a real press and release to the middle of the button, so the click takes the path of a
// user's click. Qt discards mouse events for disabled widgets, so a button that is wrongly
// disabled shows up as a missing telegram.
void click(QAbstractButton* pButton)
{
    QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier, pButton->rect().center());
}

// The communicator sends the multiviewer's mode again on every track change
// (its selected frame may have changed); the tabs' own telegrams remain.
QList<tr4cSent> withoutMultiviewer(QList<tr4cSent> sent)
{
    // The list is a copy owned by this function, so it can be filtered in place. remove_if keeps
    // the order of the remaining telegrams, which matters because callers compare the whole list
    // in sequence.
    sent.erase(std::remove_if(sent.begin(), sent.end(),
                              [](const tr4cSent& rSent) {
                                  return rSent.first == tr40Telegram::Command_SetMultiviewerMode;
                              }),
               sent.end());
    return sent;
}

// The action a telegram row performs.
enum Action {
    ClickPlay,
    ClickStop,
    EditCurrentWidth,
    EditCurrentX,
    EditDestinationY,
    FromCurrent,
    PickMode,
    ClickFast
};

} // namespace

// The macro specialises a Qt template and so has to stand at global scope, after the unnamed
// namespace is closed, and before the table that adds an Action column.
Q_DECLARE_METATYPE(Action)

// The area panel and the area tabs against the simulated device: units,
// ranges, the enabling rule and the telegrams each user action causes.
class tst_tr4cPanelArea : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Comes first so that standard paths looked up afterwards already point to Qt's test
        // locations and not to the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
        tr4cUtilsApplication::registerMetaTypes();
        // A failure here ends initTestCase, and QtTest then skips the test functions, so none of
        // them runs without a writable data directory behind its constants.
        QVERIFY(m_data.isValid());
        installTestConstants(m_data.path());
    }

    // Editor values written into the Frame item, and the Animation item's
    // values shown in the destination editor, for the input of track 0.
    void conversion_data()
    {
        // Positions are percentages in the editor and fractions in the model, with the y axis
        // turned round: 50 and 50 become 0.5 and -0.5. Sizes are input pixels in the editor and
        // are scaled by the input's resolution. The rows imply a model space of 7680 by 4320: 960
        // of 1920 pixels is one half, which gives 3840.
        QTest::addColumn<QSize>("input");
        QTest::addColumn<QPointF>("editorPosition");
        QTest::addColumn<QSizeF>("editorSize");
        QTest::addColumn<QPointF>("modelPosition");
        QTest::addColumn<QSizeF>("modelSize");
        QTest::newRow("1080p: (50,50) 960x540") << QSize(1920, 1080) << QPointF(50, 50) << QSizeF(960, 540)
                                                << QPointF(0.5, -0.5) << QSizeF(3840, 2160);
        // The same 960 by 540 as in the row before, on an input twice as wide and high: 960 of
        // 3840 is a quarter, so the model holds 1920 by 1080. An editor that ignored the
        // resolution would pass only one of the two rows.
        QTest::newRow("2160p: (-25,10) 960x540") << QSize(3840, 2160) << QPointF(-25, 10) << QSizeF(960, 540)
                                                 << QPointF(-0.25, -0.1) << QSizeF(1920, 1080);
        QTest::newRow("720p: (100,-100) 640x360") << QSize(1280, 720) << QPointF(100, -100) << QSizeF(640, 360)
                                                  << QPointF(1.0, 1.0) << QSizeF(3840, 2160);
    }

    void conversion()
    {
        QFETCH(QSize, input);
        QFETCH(QPointF, editorPosition);
        QFETCH(QSizeF, editorSize);
        QFETCH(QPointF, modelPosition);
        QFETCH(QSizeF, modelSize);
        // Locals are destroyed in reverse order, so the panel goes first, then the fixture with
        // its models, and the style last. Keep this order of declaration, which the other tests
        // share.
        tr4cTestStyle style;
        tr4cChannelFixture fixture;
        QVERIFY(fixture.startWithInputs(input));
        // The editors are editable only under Stop, as the enabling table shows, so the edits
        // start from that status.
        setStatus(0, 0, tr4cTypes::AnimationStatus_Stop);
        tr4cPanelArea panel;
        panel.setFrame(0);

        // Editor to model.
        tr4cControlPositionSize* current = panel.editorCurrent();
        // Only the width is typed, yet the height is compared as well. The rows therefore also
        // cover the height that the panel sets to go with a new width: 960 has to bring 540, which
        // is 2160 in the model of a 1080p input.
        current->spinBoxX()->setValue(editorPosition.x());
        current->spinBoxY()->setValue(editorPosition.y());
        current->spinBoxWidth()->setValue(editorSize.width());
        const tr4cDataRuntimeFrame* frame = fixture.runtime()->frame(0, 0);
        QCOMPARE(frame->x(), modelPosition.x());
        QCOMPARE(frame->y(), modelPosition.y());
        QCOMPARE(frame->width(), modelSize.width());
        QCOMPARE(frame->height(), modelSize.height());

        // Model to editor.
        tr4cUtilsModel::edit<tr4cLockerRuntime>(
                [](tr4cModelRuntime& m) { return m.animation(0, 0); },
                [&](tr4cModelRuntime& m, tr4cDataRuntimeAnimation& rItem) {
                    rItem.setX(modelPosition.x());
                    rItem.setY(modelPosition.y());
                    rItem.setWidth(modelSize.width());
                    rItem.setHeight(modelSize.height());
                    m.commitTrack(0, 0, rItem);
                });
        // This panel is not wired to the runtime signals, so the commit above does not refresh it.
        // Without this call the destination editor would still show its earlier values.
        panel.slotUpdateAnimation();
        tr4cControlPositionSize* destination = panel.editorDestination();
        QCOMPARE(destination->spinBoxX()->value(), editorPosition.x());
        QCOMPARE(destination->spinBoxY()->value(), editorPosition.y());
        QCOMPARE(destination->spinBoxWidth()->value(), editorSize.width());
        QCOMPARE(destination->spinBoxHeight()->value(), editorSize.height());
    }

    // Size ranges of both editors: the configuration's limits in the
    // input's pixels, at most half the maximum and never beyond the input.
    void ranges_data()
    {
        QTest::addColumn<QSize>("input");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QRectF>("range"); // x..width = width range, y..height = height range
        // The lower limits follow the input's resolution as one thirtieth of each side: 1920 / 30
        // = 64 and 1080 / 30 = 36, and on 2160p 128 and 72.
        QTest::newRow("1080p frame A") << QSize(1920, 1080) << 0 << QRectF(64, 36, 1920, 1080);
        QTest::newRow("1080p frame B") << QSize(1920, 1080) << 1 << QRectF(64, 36, 1920, 1080);
        QTest::newRow("2160p frame A") << QSize(3840, 2160) << 0 << QRectF(128, 72, 3840, 2160);
        // Frames other than the first stop at half of a 2160p input, 1920 by 1080, while frame A
        // may fill it. On the 1080p and 720p inputs the same frames reach the full input size, so
        // the two rules can only be told apart on the large one.
        QTest::newRow("2160p frame B") << QSize(3840, 2160) << 1 << QRectF(128, 72, 1920, 1080);
        QTest::newRow("2160p frame D") << QSize(3840, 2160) << 3 << QRectF(128, 72, 1920, 1080);
        // 1280 / 30 is 42.666..., and QDoubleSpinBox rounds its limits to the decimals it shows.
        // The comparison thus needs the rounded 42.67, not the exact quotient.
        QTest::newRow("720p frame A") << QSize(1280, 720) << 0 << QRectF(42.67, 24, 1280, 720);
        QTest::newRow("720p frame C") << QSize(1280, 720) << 2 << QRectF(42.67, 24, 1280, 720);
    }

    void ranges()
    {
        QFETCH(QSize, input);
        QFETCH(int, frame);
        QFETCH(QRectF, range);
        tr4cTestStyle style;
        tr4cChannelFixture fixture;
        QVERIFY(fixture.startWithInputs(input));
        tr4cPanelArea panel;
        panel.setFrame(frame);
        // Both editors have to carry the same limits, because From Current hands the values of one
        // to the other and a narrower range would clamp them.
        for (tr4cControlPositionSize* editor : {panel.editorCurrent(), panel.editorDestination()}) {
            QCOMPARE(editor->spinBoxWidth()->minimum(), range.x());
            QCOMPARE(editor->spinBoxWidth()->maximum(), range.width());
            QCOMPARE(editor->spinBoxHeight()->minimum(), range.y());
            QCOMPARE(editor->spinBoxHeight()->maximum(), range.height());
        }
    }

    // What is enabled follows the animation status; Play shows Pause while
    // the animation plays.
    void enabling_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("playText");
        QTest::newRow("Stop") << int(tr4cTypes::AnimationStatus_Stop) << true << QStringLiteral("Play");
        QTest::newRow("Play") << int(tr4cTypes::AnimationStatus_Play) << false << QStringLiteral("Pause");
        // Pause counts as an animation in progress: the editors stay locked as under Play, and
        // only the button's text goes back to Play. Stop is the one status that unlocks them.
        QTest::newRow("Pause") << int(tr4cTypes::AnimationStatus_Pause) << false << QStringLiteral("Play");
    }

    void enabling()
    {
        QFETCH(int, status);
        QFETCH(bool, editable);
        QFETCH(QString, playText);
        tr4cTestStyle style;
        tr4cChannelFixture fixture;
        QVERIFY(fixture.startWithInputs(QSize(1920, 1080)));
        tr4cPanelArea panel;
        // Track and frame are both different from 0, so a panel that kept its default indices
        // would miss the status set below.
        panel.setTrack(1);
        panel.setFrame(2);
        wire(fixture.runtime(), &panel);
        // Set after wiring and without calling a slot, so the expected state can only arrive
        // through the runtime signal of track 1.
        setStatus(1, 2, tr4cTypes::AnimationStatus(status));

        // Labels are listed beside their controls because they are enabled and disabled together
        // with them.
        const QList<QWidget*> editors = {panel.labelCurrent(),      panel.editorCurrent(),     panel.labelMode(),
                                         panel.comboMode(),         panel.labelDestination(), panel.editorDestination(),
                                         panel.buttonFromCurrent(), panel.labelSpeed(),        panel.speed()};
        for (QWidget* widget : editors)
            QCOMPARE(widget->isEnabled(), editable);
        // Play has to be usable in each of the three states, since it starts, pauses and resumes.
        // Stop is the exact opposite of the editors: available as soon as they are locked.
        QVERIFY(panel.buttonPlay()->isEnabled());
        QCOMPARE(panel.buttonStop()->isEnabled(), !editable);
        QCOMPARE(panel.buttonPlay()->isChecked(), status == tr4cTypes::AnimationStatus_Play);
        QCOMPARE(panel.buttonPlay()->text(), playText);
        // The row's tag becomes part of the picture's name, so the rows do not overwrite each
        // other's shot.
        saveShot(&panel, QStringLiteral("panelarea_%1").arg(QString::fromLatin1(QTest::currentDataTag())));
    }

    // Refreshing from the model emits no edit signal and sends nothing,
    // even when every value it shows changes.
    void refreshIsSilent()
    {
        tr4cTestStyle style;
        tr4cChannelFixture fixture;
        QVERIFY(fixture.startWithInputs(QSize(1920, 1080)));
        tr4cPanelArea panel;
        panel.setFrame(1);
        // The panel is left unwired on purpose of the sequence: these edits stay unseen until the
        // three slots are called below, so all the changes arrive while the recorders are
        // listening.
        tr4cUtilsModel::edit<tr4cLockerRuntime>(
                [](tr4cModelRuntime& m) { return m.animation(0, 1); },
                [&](tr4cModelRuntime& m, tr4cDataRuntimeAnimation& rItem) {
                    rItem.setMode(tr4cTypes::AnimationMode_TriggeredPingPong);
                    rItem.setSpeed(11);
                    rItem.setStatus(tr4cTypes::AnimationStatus_Play);
                    rItem.setX(0.3);
                    rItem.setWidth(1000);
                    m.commitTrack(0, 1, rItem);
                });
        tr4cUtilsModel::edit<tr4cLockerRuntime>([](tr4cModelRuntime& m) { return m.frame(0, 1); },
                                                [&](tr4cModelRuntime& m, tr4cDataRuntimeFrame& rItem) {
                                                    rItem.setY(-0.7);
                                                    rItem.setHeight(900);
                                                    rItem.setFormat(tr4cTypes::FrameFormat_43_LetterBox);
                                                    m.commitTrack(0, 1, rItem);
                                                });
        // Throws away the telegrams of setup and of the model edits, so that the check at the end
        // sees only what the refresh itself causes.
        fixture.settings();

        // The recorders and spies start after the model edits and before the slots. Started
        // earlier they could catch setup signals, started later they would miss the refresh.
        tr4cSignalRecorder current(panel.editorCurrent());
        tr4cSignalRecorder destination(panel.editorDestination());
        tr4cSignalRecorder combo(panel.comboMode());
        tr4cSignalRecorder speed(panel.speed());
        // Qt emits currentIndexChanged and toggled for changes made by code as well as by the
        // user. A refresh that simply set the values without holding the signals back would
        // therefore be counted by these spies.
        QSignalSpy format(panel.formatControl()->comboBox(), QOverload<int>::of(&QComboBox::currentIndexChanged));
        QSignalSpy play(panel.buttonPlay(), &QToolButton::toggled);
        QSignalSpy comboIndex(panel.comboMode(), QOverload<int>::of(&QComboBox::currentIndexChanged));
        panel.slotUpdateBackendInput();
        panel.slotUpdateFrame();
        panel.slotUpdateAnimation();

        // The combo's index is the numeric value of the mode, so no lookup table stands between
        // model and widget. Reordering the entries would break this.
        QCOMPARE(panel.comboMode()->currentIndex(), int(tr4cTypes::AnimationMode_TriggeredPingPong));
        QCOMPARE(panel.speed()->spinBox()->value(), 11);
        QVERIFY(panel.buttonPlay()->isChecked());
        // First proof that the refresh really took place, without which the silence checks would
        // mean little: x 0.3 in the model reads 30, and y -0.7 reads 70 because the axis is turned
        // round.
        QCOMPARE(panel.editorDestination()->spinBoxX()->value(), 30.0);
        QCOMPARE(panel.editorCurrent()->spinBoxY()->value(), 70.0);
        // Although hidden, the format control still takes the model's value.
        QVERIFY(panel.formatControl()->isHidden());
        QCOMPARE(panel.formatControl()->frameFormat(), tr4cTypes::FrameFormat_43_LetterBox);
        QCOMPARE(current.fired(), QStringList());
        QCOMPARE(destination.fired(), QStringList());
        QCOMPARE(combo.fired(), QStringList());
        QCOMPARE(speed.fired(), QStringList());
        QCOMPARE(play.count(), 0);
        QCOMPARE(comboIndex.count(), 0);
        QCOMPARE(format.count(), 0);
        QCOMPARE(fixture.settings(), QList<tr4cSent>());
    }

    // Each user action, in the state given, and the telegrams the device
    // receives for it (device inputs 1 and 2, frames 1 to 4).
    void telegrams_data()
    {
        // An expected telegram is a command with its leading parameters. For the status these are
        // input, frame and status, with input and frame counted from 1: track 1 and frame 3 under
        // Play are 2, 4, 1.
        QTest::addColumn<int>("track");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("status");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QList<tr4cSent>>("expected");
        const int stop = tr4cTypes::AnimationStatus_Stop;
        const int play = tr4cTypes::AnimationStatus_Play;
        const int pause = tr4cTypes::AnimationStatus_Pause;
        // An empty list matches whatever parameters arrive, since only as many are compared as the
        // row names. It is used where the test is about the order of the commands and not their
        // contents.
        const QVector<int> rectangleAny;
        QTest::newRow("Play from Stop: the status alone")
                << 0 << 0 << stop << ClickPlay << QList<tr4cSent>{{Status, {1, 1, 1}}};
        QTest::newRow("Play from Pause on track 1, frame D")
                << 1 << 3 << pause << ClickPlay << QList<tr4cSent>{{Status, {2, 4, 1}}};
        QTest::newRow("unchecking Play pauses")
                << 0 << 2 << play << ClickPlay << QList<tr4cSent>{{Status, {1, 3, 2}}};
        // The order is part of the expectation: the reset goes out before the status 0, both for
        // the same input and frame.
        QTest::newRow("Stop: reset, then status 0")
                << 1 << 1 << play << ClickStop << QList<tr4cSent>{{Reset, {2, 2, 1}}, {Status, {2, 2, 0}}};
        // An edit of position or size sends the whole group, not just the rectangle: rectangle,
        // status and speed, followed by the same reset and status 0 pair that Stop sends. The rows
        // below expect the identical group for the destination editor and for From Current.
        QTest::newRow("size edit while stopped")
                << 0 << 1 << stop << EditCurrentWidth
                << QList<tr4cSent>{{Rectangle, rectangleAny}, {Status, {1, 2, 0}}, {Speed, rectangleAny},
                                   {Reset, {1, 2, 1}}, {Status, {1, 2, 0}}};
        QTest::newRow("position edit while stopped")
                << 0 << 0 << stop << EditCurrentX
                << QList<tr4cSent>{{Rectangle, rectangleAny}, {Status, {1, 1, 0}}, {Speed, rectangleAny},
                                   {Reset, {1, 1, 1}}, {Status, {1, 1, 0}}};
        QTest::newRow("destination edit while stopped")
                << 1 << 2 << stop << EditDestinationY
                << QList<tr4cSent>{{Rectangle, rectangleAny}, {Status, {2, 3, 0}}, {Speed, rectangleAny},
                                   {Reset, {2, 3, 1}}, {Status, {2, 3, 0}}};
        QTest::newRow("From Current while stopped")
                << 0 << 3 << stop << FromCurrent
                << QList<tr4cSent>{{Rectangle, rectangleAny}, {Status, {1, 4, 0}}, {Speed, rectangleAny},
                                   {Reset, {1, 4, 1}}, {Status, {1, 4, 0}}};
        // Mode and speed share one telegram. The mode is its third parameter, in the device's
        // numbering, which is why the expected value is taken from the telegram enum and not from
        // the combo's index.
        QTest::newRow("mode Ping-Pong: track speed with its device value")
                << 0 << 1 << stop << PickMode
                << QList<tr4cSent>{{Speed, {1, 2, int(tr40Telegram::MovementMode_PingPong)}}};
        // The row names only input and frame. The speed itself follows the mode in two bytes and
        // is checked separately after the run: 0 and 15 are 0 * 256 + 15 = 15.
        QTest::newRow("speed Fast: track speed")
                << 1 << 0 << stop << ClickFast << QList<tr4cSent>{{Speed, {2, 1}}};
    }

    void telegrams()
    {
        QFETCH(int, track);
        QFETCH(int, frame);
        QFETCH(int, status);
        QFETCH(Action, action);
        QFETCH(QList<tr4cSent>, expected);
        tr4cTestStyle style;
        tr4cChannelFixture fixture;
        QVERIFY(fixture.startWithInputs(QSize(1920, 1080), QSize(1920, 1080)));
        // The device holds the status the row starts from: a status poll
        // after the action reads the frame back, and must not bring another.
        QVERIFY(fixture.device().setValue(
                QStringLiteral("Track%1/Frame%2/Status").arg(track + 1).arg(frame + 1), status, false));
        tr4cPanelArea panel;
        panel.setTrack(track);
        panel.setFrame(frame);
        wire(fixture.runtime(), &panel);
        // A mode and a speed that differ from those the rows pick.
        tr4cUtilsModel::edit<tr4cLockerRuntime>(
                [&](tr4cModelRuntime& m) { return m.animation(track, frame); },
                [&](tr4cModelRuntime& m, tr4cDataRuntimeAnimation& rItem) {
                    // Qt reports no change when a combo or spin box is set to the value it already
                    // has. Starting from Single and 3 makes sure that picking Ping-Pong or
                    // clicking Fast, which gives 15, is a real change and produces a telegram.
                    rItem.setMode(tr4cTypes::AnimationMode_Single);
                    rItem.setSpeed(3);
                    rItem.setStatus(tr4cTypes::AnimationStatus(status));
                    m.commitTrack(track, frame, rItem);
                });
        // The click rows send mouse events to the middle of a button, so the panel is laid out and
        // exposed before the positions are taken.
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Drops everything sent while the start state was set up, so the next call returns the
        // telegrams of the one action.
        fixture.settings();

        switch (action) {
        case ClickPlay: click(panel.buttonPlay()); break;
        case ClickStop: click(panel.buttonStop()); break;
        // Setting a spin box from code emits valueChanged just as typing does, so these rows run
        // through the same handling as a user's edit.
        case EditCurrentWidth: panel.editorCurrent()->spinBoxWidth()->setValue(800); break;
        case EditCurrentX: panel.editorCurrent()->spinBoxX()->setValue(-40); break;
        case EditDestinationY: panel.editorDestination()->spinBoxY()->setValue(12.5); break;
        case FromCurrent: click(panel.buttonFromCurrent()); break;
        case PickMode: panel.comboMode()->setCurrentIndex(tr4cTypes::AnimationMode_PingPong); break;
        case ClickFast: click(panel.speed()->buttonFast()); break;
        }
        const QList<tr4cSent> sent = fixture.settings();
        // Has to stay before the loop below. It also proves that both lists have the same length,
        // and QCOMPARE leaves the function when it fails, so the loop can index the expected list
        // by the position in the sent one.
        QCOMPARE(tr4cChannelFixture::commands(sent), tr4cChannelFixture::commands(expected));
        // Only the parameters the row names are compared.
        for (int i = 0; i < sent.size(); ++i)
            QCOMPARE(sent.at(i).second.mid(0, expected.at(i).second.size()), expected.at(i).second);
        // The speed is a 16-bit value, high byte first.
        if (action == ClickFast)
            QCOMPARE(sent.first().second.mid(3, 2), (QVector<int>{0, 15}));

        const tr4cDataRuntimeAnimation* animation = fixture.runtime()->animation(track, frame);
        // The status left in the model after the action. Play toggles: from Play it gives 2,
        // Pause, and from Stop or Pause it gives 1. Mode and speed leave the status as it was.
        // Stop and each edit of position or size end at 0.
        const int after = action == ClickPlay ? (status == tr4cTypes::AnimationStatus_Play ? 2 : 1)
                          : action == PickMode || action == ClickFast ? status
                                                                      : 0;
        QCOMPARE(int(animation->status()), after);
        QCOMPARE(panel.buttonPlay()->isChecked(), after == tr4cTypes::AnimationStatus_Play);
        QCOMPARE(panel.buttonPlay()->text(), after == tr4cTypes::AnimationStatus_Play ? QStringLiteral("Pause")
                                                                                     : QStringLiteral("Play"));
    }

    // Arrow clicks on a slow device: while the device answers, each click's
    // rectangle, statuses, speed and reset take the places of the last
    // click's, so the device gets few telegrams, the last value soon after
    // the last click, and a reset behind the last rectangle.
    void arrowClicksOnASlowDevice()
    {
        tr4cTestStyle style;
        tr4cChannelFixture fixture;
        QVERIFY(fixture.startWithInputs(QSize(1920, 1080), QSize(1920, 1080)));
        setStatus(0, 0, tr4cTypes::AnimationStatus_Stop);
        tr4cPanelArea panel;
        panel.setTrack(0);
        panel.setFrame(0);
        wire(fixture.runtime(), &panel);
        // Setup telegrams are drained before the delay is switched on, so they neither cost time
        // nor count among those of the clicks.
        fixture.settings();
        const int latency = 150;
        fixture.device().setLatency(latency);
        fixture.device().clearRequestLog();

        QDoubleSpinBox* x = panel.editorCurrent()->spinBoxX();
        const double first = x->value();
        // No event loop runs between the steps, so all eight changes are made while the device is
        // still busy with the first telegrams.
        for (int click = 0; click < 8; ++click)
            x->stepUp();
        // Merging concerns only what is queued for the device. The editor itself must not lose a
        // step.
        QCOMPARE(x->value(), first + 8 * x->singleStep());
        const tr4cDataRuntimeFrame* frame = fixture.runtime()->frame(0, 0);
        // Computed from the model after the last click with the communicator's own conversion. It
        // is compared with the device's state further down, so rounding to device units is the
        // same on both sides.
        const QRect last = tr4cManagerCommunicator::deviceRectangle(frame->x(), frame->y(), frame->width(),
                                                                    frame->height());
        // The telegram in flight, then the one merged group.
        QVERIFY2(fixture.client()->queueLength() <= 5, qPrintable(QString::number(fixture.client()->queueLength())));

        const QList<tr4cSent> sent = fixture.settings();
        // Without merging, eight clicks with a group of five telegrams each would send 40. At most
        // nine leaves room for the first few plus one complete merged group.
        QVERIFY2(sent.size() <= 9, qPrintable(QString::number(sent.size())));
        // -1 stands for not found. The loop keeps overwriting the positions, so each ends at the
        // last telegram of its kind. A reset in front of the last rectangle would leave the device
        // with a rectangle that no reset followed.
        int lastRectangle = -1;
        int lastReset = -1;
        for (int i = 0; i < sent.size(); ++i) {
            if (sent.at(i).first == Rectangle)
                lastRectangle = i;
            else if (sent.at(i).first == Reset)
                lastReset = i;
        }
        QVERIFY(lastRectangle >= 0 && lastReset > lastRectangle);
        QCOMPARE(sent.last(), (tr4cSent{Status, {1, 1, 0}}));
        // Reads one value of input 1, frame 1 from the simulated device, which is track 0, frame 0
        // in the model's counting.
        auto number = [&](const char* pKey) {
            return int(fixture.device().state().number(simDeviceState::frameKey(1, 1, pKey)));
        };
        // QRect built from two corner points takes the right and bottom edges as part of the
        // rectangle, so the device's four edge values can be passed in without adding or
        // subtracting 1.
        QCOMPARE(QRect(QPoint(number("StartLeft"), number("StartTop")), QPoint(number("StartRight"), number("StartBottom"))),
                 last);
        QCOMPARE(number("Status"), 0);
    }

    // With no input resolution known the sizes cannot be converted: size
    // edits are dropped, the ranges stay, the model's units are shown as
    // they are, and positions still work.
    void unknownResolution_data()
    {
        QTest::addColumn<QSize>("resolution");
        // Three ways of being unknown. The rows with one zero side show that both sides have to be
        // positive, not just one of them.
        QTest::newRow("none read") << QSize(-1, -1);
        QTest::newRow("zero width") << QSize(0, 1080);
        QTest::newRow("zero height") << QSize(1920, 0);
    }

    void unknownResolution()
    {
        QFETCH(QSize, resolution);
        tr4cTestStyle style;
        tr4cChannelFixture fixture;
        // Starts with a valid 2160p input so that the panel first gets real limits, 128 to 1920
        // for frame B. Only then is the resolution taken away, which is what makes it possible to
        // see that the limits stay.
        QVERIFY(fixture.startWithInputs(QSize(3840, 2160)));
        setStatus(0, 1, tr4cTypes::AnimationStatus_Stop);
        tr4cPanelArea panel;
        panel.setFrame(1);
        wire(fixture.runtime(), &panel);
        // wire() covers only the runtime signals. Without this connection the panel would not
        // learn that the input's resolution has changed.
        QObject::connect(fixture.backend(), &tr4cModelBackend::signalNotifyInput, &panel,
                         &tr4cPanelArea::slotUpdateBackendInput);
        // With the 2160p input this width would read 1500 / 7680 * 3840 = 750 in the editor. The
        // 1500 expected below therefore shows that the conversion has been dropped.
        tr4cUtilsModel::edit<tr4cLockerRuntime>([](tr4cModelRuntime& m) { return m.frame(0, 1); },
                                                [&](tr4cModelRuntime& m, tr4cDataRuntimeFrame& rItem) {
                                                    rItem.setWidth(1500);
                                                    rItem.setHeight(900);
                                                    m.commitTrack(0, 1, rItem);
                                                });
        fixture.settings();

        setInputResolution(0, resolution);
        QCOMPARE(tr4cUtilsApplication::inputResolution(0), resolution);
        QDoubleSpinBox* width = panel.editorCurrent()->spinBoxWidth();
        // The limits from before the change. Both raw values, 1500 and 900, lie inside the ranges
        // that were kept, so the spin boxes do not clamp them.
        QCOMPARE(width->minimum(), 128.0);
        QCOMPARE(width->maximum(), 1920.0);
        QCOMPARE(width->value(), 1500.0);
        QCOMPARE(panel.editorCurrent()->spinBoxHeight()->value(), 900.0);

        // The edit is refused in both directions: the model keeps 1500 by 900 and the box goes
        // back to 1500, so it does not show a size that was never applied.
        width->setValue(1600);
        QCOMPARE(sizeOf(fixture.runtime()->frame(0, 1)), (QList<int>{1500, 900}));
        QCOMPARE(width->value(), 1500.0);
        panel.editorDestination()->spinBoxHeight()->setValue(500);
        QCOMPARE(fixture.settings(), QList<tr4cSent>());

        // A position is a share of the whole and needs no resolution: 20 becomes 0.2. It also
        // sends the usual group of five, so only the size edits are held back.
        panel.editorCurrent()->spinBoxX()->setValue(20);
        QCOMPARE(fixture.runtime()->frame(0, 1)->x(), 0.2);
        QCOMPARE(tr4cChannelFixture::commands(fixture.settings()),
                 (QList<int>{Rectangle, Status, Speed, Reset, Status}));
    }

    // The six modes, their values under role 258, and the picture a
    // disabled combo shows: Trig. Loop keeps its active loop picture.
    void modes()
    {
        tr4cTestStyle style;
        tr4cPanelArea panel;
        const QStringList texts = {QStringLiteral("Single"),     QStringLiteral("Loop"),
                                   QStringLiteral("Ping-Pong"),  QStringLiteral("Trig. Loop"),
                                   QStringLiteral("Trig. Ping-Pong"), QStringLiteral("Trig. Double Ping-Pong")};
        QStandardItemModel* model = panel.modelMode();
        QCOMPARE(model->rowCount(), texts.size());
        const QSize size(24, 24);
        for (int row = 0; row < model->rowCount(); ++row) {
            // The row number doubles as the mode's value, so the order of the entries is fixed by
            // the enum. UserRole is 256, which makes UserRole + 2 the role 258.
            const QStandardItem* item = model->item(row, 0);
            QCOMPARE(item->text(), texts.at(row));
            QCOMPARE(int(tr4cTypes::fromVariant<tr4cTypes::AnimationMode>(item->data(Qt::UserRole + 2))), row);
            const QIcon icon = item->icon();
            const QImage disabled = icon.pixmap(size, QIcon::Disabled).toImage();
            // Row 3 is Trig. Loop. Its disabled picture has to equal the active, switched-on one,
            // while in the other rows it equals the normal, switched-off one.
            const QImage shown = icon.pixmap(size, row == 3 ? QIcon::Active : QIcon::Normal,
                                             row == 3 ? QIcon::On : QIcon::Off).toImage();
            QCOMPARE(disabled, shown);
            // Keeps the comparison above meaningful: if both pictures of a mode were the same, the
            // special case of row 3 could not be told from the rest.
            QVERIFY(icon.pixmap(size, QIcon::Active, QIcon::On).toImage() != icon.pixmap(size).toImage());
        }
    }

    // Choosing a tab writes the track's "CurrentPage" and sends the track
    // select; the device numbers inputs and frames from 1.
    void tabSelects_data()
    {
        QTest::addColumn<int>("track");
        QTest::addColumn<QVector<int>>("select");
        // Input, frame and a closing 1. The tab with index 2 is frame 3 on the device, and track 0
        // is input 1.
        QTest::newRow("tab C on channel A") << 0 << QVector<int>{1, 3, 1};
        QTest::newRow("tab C on channel B") << 1 << QVector<int>{2, 3, 1};
    }

    void tabSelects()
    {
        QFETCH(int, track);
        QFETCH(QVector<int>, select);
        tr4cTestStyle style;
        tr4cChannelFixture fixture;
        QVERIFY(fixture.startWithInputs(QSize(1920, 1080)));
        tr4cPanelAreaComplex tabs;
        tabs.setTrack(track);
        QObject::connect(fixture.runtime(), &tr4cModelRuntime::signalNotifyTrack, &tabs,
                         &tr4cPanelAreaComplex::slotUpdateTrack);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        fixture.settings();

        QTabBar* bar = tabs.tabs()->tabBar();
        // tabRect() gives coordinates of the tab bar, so the click has to go to the bar and not to
        // the tab widget around it.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
        QCOMPARE(tabs.tabs()->currentIndex(), 2);
        QCOMPARE(fixture.runtime()->track(track)->currentPage(), 2);
        // The page belongs to one track alone. The other track's page has to stay at 0, where it
        // started.
        QCOMPARE(fixture.runtime()->track(1 - track)->currentPage(), 0);
        QCOMPARE(withoutMultiviewer(fixture.settings()), (QList<tr4cSent>{{Select, select}}));
        saveShot(&tabs, QStringLiteral("panelareacomplex_track%1").arg(track));
    }

    // A runtime "CurrentPage" moves the tabs and sends nothing; a
    // notification that leaves it as it was keeps the tab.
    void followsRuntime()
    {
        tr4cTestStyle style;
        tr4cChannelFixture fixture;
        QVERIFY(fixture.startWithInputs(QSize(1920, 1080)));
        tr4cPanelAreaComplex tabs;
        tabs.setTrack(0);
        QObject::connect(fixture.runtime(), &tr4cModelRuntime::signalNotifyTrack, &tabs,
                         &tr4cPanelAreaComplex::slotUpdateTrack);
        // QTabWidget emits currentChanged for changes made by code too, so a count of 0 at the end
        // means that the tabs moved with their signals held back. Otherwise following the model
        // would look like a user's choice and send a track select.
        QSignalSpy changed(tabs.tabs(), &QTabWidget::currentChanged);
        fixture.settings();

        // Changes the page of a track in the model only, the way a change from elsewhere would
        // arrive. The commit raises signalNotifyTrack, to which the tabs are connected.
        auto setPage = [&](int iTrack, int iPage) {
            tr4cUtilsModel::edit<tr4cLockerRuntime>([&](tr4cModelRuntime& m) { return m.track(iTrack); },
                                                    [&](tr4cModelRuntime& m, tr4cDataRuntimeTrack& rItem) {
                                                        rItem.setCurrentPage(iPage);
                                                        m.commitAt(iTrack, rItem);
                                                    });
        };
        setPage(0, 1);
        QCOMPARE(tabs.tabs()->currentIndex(), 1);
        // A change to the other track. These tabs show track 0, whose page is still 1, so they
        // must not jump to 3.
        setPage(1, 3);
        QCOMPARE(tabs.tabs()->currentIndex(), 1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(withoutMultiviewer(fixture.settings()), QList<tr4cSent>());
    }

    // The letters of the track: tab icons and the panels' frame pictures.
    void letters_data()
    {
        QTest::addColumn<int>("track");
        QTest::addColumn<QString>("letters");
        QTest::newRow("channel A") << 0 << QStringLiteral("abcd");
        QTest::newRow("channel B") << 1 << QStringLiteral("efgh");
    }

    void letters()
    {
        QFETCH(int, track);
        QFETCH(QString, letters);
        tr4cTestStyle style;
        tr4cPanelAreaComplex tabs;
        // Sets the other track first, so that the call after it is a real change in both rows,
        // even if the wanted track is the default one.
        tabs.setTrack(1 - track);
        tabs.setTrack(track);
        const QSize size(24, 24);
        for (int i = 0; i < tr4cPanelAreaComplex::PanelCount; ++i) {
            // Position in the string is the tab's index: on channel B the third tab, index 2, gets
            // the letter g.
            const QString letter = letters.mid(i, 1);
            QCOMPARE(tabs.tabs()->tabText(i), QStringLiteral("Frame"));
            const QIcon icon = tabs.tabs()->tabIcon(i);
            const QIcon plain(QStringLiteral(":/pixmaps/areas/icon_area_index_%1.png").arg(letter));
            const QIcon active(QStringLiteral(":/pixmaps/areas/icon_area_index_%1_active.png").arg(letter));
            QCOMPARE(icon.pixmap(size).toImage(), plain.pixmap(size).toImage());
            QCOMPARE(icon.pixmap(size, QIcon::Selected).toImage(), active.pixmap(size).toImage());

            // The frame icon shows the active picture once refreshed.
            tr4cPanelArea* panel = tabs.panel(i);
            QCOMPARE(panel->track(), track);
            // The count of held pictures has to be read before the first grab(), because grab()
            // paints the widget and so loads a picture. Afterwards exactly one may be held.
            QCOMPARE(panel->frame(), i);
            // Pictures are decoded by the paint that shows them, and only
            // the shown one is held.
            QCOMPARE(panel->frameIcon()->heldPictureCount(), 0);
            // A button set up by hand with the same size, pictures and active state serves as the
            // reference. Both are painted and compared pixel by pixel, so scaling is covered as
            // well.
            tcButtonPixmap reference(nullptr);
            reference.setFixedSize(panel->frameIcon()->size());
            reference.setPixmap(QPixmap(QStringLiteral(":/pixmaps/frames/icon_frame_%1.png").arg(letter)));
            reference.setPixmapActive(QPixmap(QStringLiteral(":/pixmaps/frames/icon_frame_%1_active.png").arg(letter)));
            reference.setActive(true);
            // Images in different formats do not compare as equal, so both grabs are converted to
            // the same one first.
            QCOMPARE(panel->frameIcon()->grab().toImage().convertToFormat(QImage::Format_ARGB32),
                     reference.grab().toImage().convertToFormat(QImage::Format_ARGB32));
            QCOMPARE(panel->frameIcon()->heldPictureCount(), 1);
        }
        QCOMPARE(tabs.tabs()->tabPosition(), QTabWidget::East);
        QCOMPARE(tabs.tabs()->focusPolicy(), Qt::NoFocus);
    }

    // Chinese and Japanese tab texts stand upright on the side tabs, with
    // and without the window's style sheet: a Han "one" stays a horizontal
    // stroke; a long-vowel mark turns with the column as in vertical
    // writing, and Latin text keeps the turned line.
    void uprightTabText_data()
    {
        QTest::addColumn<bool>("sheet");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wide");
        // Each text is tried under both looks, and the look is part of the row's name, which keeps
        // the six names distinct.
        for (bool sheet : {true, false}) {
            const char* look = sheet ? "window's sheet" : "plain style";
            QTest::newRow(qPrintable(QStringLiteral("Han upright, %1").arg(look))) << sheet << QStringLiteral("一一") << true;
            QTest::newRow(qPrintable(QStringLiteral("kana marks turned, %1").arg(look))) << sheet << QStringLiteral("ーー") << false;
            QTest::newRow(qPrintable(QStringLiteral("Latin turned, %1").arg(look))) << sheet << QStringLiteral("--") << false;
        }
    }
    void uprightTabText()
    {
        QFETCH(bool, sheet);
        QFETCH(QString, text);
        QFETCH(bool, wide);
        tr4cTestStyle style;
        QWidget window;
        if (sheet)
            window.setStyleSheet(tr4cTrackerManagers::instance()->managerStyle()->styleSheetQTabWidget());
        // The window is the parent and deletes the tabs with itself. The parent also passes its
        // style sheet and font down to them, which is how both looks reach the tab bar.
        auto* tabs = new tr4cPanelAreaComplex(&window);
        QFont font = window.font();
        // A size in pixels, not points, so that the limits for the ink below do not depend on the
        // screen's resolution.
        font.setPixelSize(16);
        window.setFont(font);
        for (int i = 0; i < tr4cPanelAreaComplex::PanelCount; ++i) {
            // Without icons, only the text leaves marks inside the tab, so the measured area is
            // that of the characters alone.
            tabs->tabs()->setTabIcon(i, QIcon());
            tabs->tabs()->setTabText(i, text);
        }
        window.resize(700, 700);
        // The window has no layout, so the tabs would keep their own size if they were not resized
        // by hand.
        tabs->resize(window.size());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTabBar* bar = tabs->tabs()->tabBar();
        const QImage image = bar->grab().toImage();
        // The colour the text is expected in: the orange of the window's sheet for the current
        // tab, or the palette's text colour when no sheet is set.
        const QColor ink = sheet ? QColor(0xff, 0x84, 0x00) : bar->palette().color(QPalette::WindowText);
        // The inset of six pixels on each side keeps the tab's border and its edges out of the
        // measurement.
        const QRect tab = bar->tabRect(tabs->tabs()->currentIndex()).adjusted(6, 6, -6, -6);
        // Starts as a null rectangle. Uniting it with the first pixel found gives just that pixel,
        // and each further one widens it to the bounds of all the ink.
        QRect inked;
        for (int y = tab.top(); y <= tab.bottom(); ++y) {
            for (int x = tab.left(); x <= tab.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Adds up the differences of the three channels, so softened edges of a stroke
                // still count. Against the orange 255, 132, 0 a pixel of 235, 110, 20 differs by
                // 20 + 22 + 20 = 62 and is taken as ink.
                if (std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) + std::abs(c.blue() - ink.blue()) < 120)
                    inked |= QRect(x, y, 1, 1);
            }
        }
        // Two characters run along the side tab, so the ink must have some height whichever way
        // they stand; a tab without any ink has height 0 and fails here. The width then decides:
        // horizontal strokes stacked upright are at least 8 wide, while a line turned with the
        // column is at most 4. The message gives the measured size.
        QVERIFY2(inked.height() >= 10, qPrintable(QStringLiteral("ink %1x%2").arg(inked.width()).arg(inked.height())));
        if (wide)
            QVERIFY2(inked.width() >= 8, qPrintable(QStringLiteral("ink %1x%2").arg(inked.width()).arg(inked.height())));
        else
            QVERIFY2(inked.width() <= 4, qPrintable(QStringLiteral("ink %1x%2").arg(inked.width()).arg(inked.height())));
    }

private:
    // Holds the data behind the constants installed in initTestCase. As a member it lasts for all
    // tests, and the directory is removed together with the test object.
    QTemporaryDir m_data;
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included at its end. Without it the test would not link.
QTEST_MAIN(tst_tr4cPanelArea)
#include "tst_tr4cPanelArea.moc"
