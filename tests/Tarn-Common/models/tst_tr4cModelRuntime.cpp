/*
 * Tests the session model: its initial tree, the signals and modified flag set off by commits, the
 * taking of device values as saved content, copyFrom, and the way through a session file. Setters
 * edit a node in place and stay silent; a commit replaces the node by a copy, fires its signal
 * and, unless the value came from the device, raises the flag. fillDistinct and
 * differenceFromDistinct belong together: one gives a model recognisable values, the other builds
 * the same values again and compares node by node. A commit makes earlier pointers to its node
 * stale, so nodes are fetched anew.
 */
#include "Tarn-Common/data/tr4cDataRuntimeAnimation.h"
#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/data/tr4cDataRuntimeColor.h"
#include "Tarn-Common/data/tr4cDataRuntimeFrame.h"
#include "Tarn-Common/data/tr4cDataRuntimeGpoOutputs.h"
#include "Tarn-Common/data/tr4cDataRuntimeMultiviewer.h"
#include "Tarn-Common/data/tr4cDataRuntimeSignalGenlock.h"
#include "Tarn-Common/data/tr4cDataRuntimeSignalInput1.h"
#include "Tarn-Common/data/tr4cDataRuntimeSignalInput2.h"
#include "Tarn-Common/data/tr4cDataRuntimeSignalOutputs.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrack.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrackComputer.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrackInputCapture.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrackOutputStream.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrackOverlay.h"
#include "Tarn-Common/data/tr4cDataRuntimeTriggers.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerData.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "common/serializers/tcModelDataSerializer.h"
#include "tests/Tarn-Common/support/tr4cTestSupport.h"

#include "tests/vekTestWait.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Vek;

namespace {

// Names the commit call that suits a node. pathOf and commitAs both switch on it, so a lookup and
// a commit made with the same kind and numbers concern the same node.
enum class Commit { Root, RootAt, TrackAt, Track };

// Only the numbers the kind needs go into the path: Root ignores both, so SignalGenlock stays as
// it is, while TrackAt with Triggers, track 1 and index 3 gives Track:1/Triggers:3.
QString pathOf(Commit kind, const QString& name, int track, int index)
{
    switch (kind) {
    case Commit::Root:
        return name;
    case Commit::RootAt:
        return QStringLiteral("%1:%2").arg(name).arg(index);
    case Commit::TrackAt:
        return QStringLiteral("Track:%1/%2:%3").arg(track).arg(name).arg(index);
    case Commit::Track:
        return QStringLiteral("Track:%1/%2").arg(track).arg(name);
    }
    return QString();
}

// Takes no name, unlike pathOf: the model has to read it from the item.
void commitAs(tr4cModelRuntime& model, Commit kind, int track, int index, const tcData& item)
{
    switch (kind) {
    case Commit::Root:
        model.commit(item);
        break;
    case Commit::RootAt:
        model.commitAt(index, item);
        break;
    case Commit::TrackAt:
        model.commitTrack(track, index, item);
        break;
    case Commit::Track:
        model.commitTrack(track, item);
        break;
    }
}

// Gives every node that copyFrom takes over, and the track-source pairs,
// values that differ from the defaults and from track to track.
void fillDistinct(tr4cModelRuntime& model)
{
    // The setters are used without a commit, so filling a model fires no signal and leaves its
    // modified flag alone.
    model.signalGenlock()->setMode(true);
    model.signalInput1()->setType(tr4cTypes::InputType_HDMI);
    model.signalInput2()->setType(tr4cTypes::InputType_SecondInput);
    model.signalOutputs()->setFormat(tr4cTypes::OutputFormat_720p60);
    for (int t = 0; t < 2; ++t) {
        // The track number goes into the values, here pages 2 and 3, so that a copy which swaps
        // the two tracks is noticed.
        model.track(t)->setCurrentPage(t + 2);
        model.track(t)->setBackgroundPath(QStringLiteral("/pictures/%1.png").arg(t));
        model.gpoOutputs(t, 0)->setGpoOutputs(t + 5);
        model.multiviewer(t)->setMode(tr4cTypes::MultiviewerMode_Quad);
        model.multiviewer(t)->setAssignment(t + 1);
        for (int i = 0; i < 4; ++i) {
            // Runs from 0 to 7 over both tracks, so no two frames, animations, colours or triggers
            // share their numbers; frame 2 of track 1 has n = 6.
            const int n = t * 4 + i;
            // Multiples of an eighth are exact in binary, so they can be compared after a save and
            // load. Even the 0 for n = 0 differs from the initial -0.9.
            model.frame(t, i)->setX(0.125 * n);
            model.frame(t, i)->setWidth(100 + n);
            model.animation(t, i)->setSpeed(10 + n);
            model.animation(t, i)->setMode(tr4cTypes::AnimationMode_PingPong);
            // Red tells the node, while green and blue tell start, current and end apart, so
            // mixing up the three is noticed as well.
            model.color(t, i)->setStart(QColor(n, 1, 2));
            model.color(t, i)->setCurrent(QColor(n, 3, 4));
            model.color(t, i)->setEnd(QColor(n, 5, 6));
            model.triggers(t, i)->setTriggers(0x10 + n);
        }
        // These four are filled although copyFrom does not take them over:
        // copyFromTakesOverEverySessionNode relies on them to show that they stayed behind.
        model.trackComputer(t)->setSource(tr4cTypes::SourceFrame_D);
        model.trackInputCapture(t)->setSource(tr4cTypes::SourceFrame_C);
        model.trackOutputStream(t)->setSource(tr4cTypes::SourceFrame_B);
        model.trackOverlay(t)->setSource(tr4cTypes::SourceFrame_D);
    }
}

// Checks that the node at every copied place holds the values fillDistinct
// gives; returns the first difference.
QString differenceFromDistinct(const tr4cModelRuntime& model)
{
    // Built by the same function as the source, so a value changed in fillDistinct needs no second
    // change here.
    tr4cModelRuntime expected;
    fillDistinct(expected);
    // Grows to 4 + 2 * (3 + 4 * 4) = 42 paths. The four track sources are left out on purpose, as
    // copyFrom does not carry them.
    QStringList paths = {"SignalGenlock", "SignalInput1", "SignalInput2", "SignalOutputs"};
    for (int t = 0; t < 2; ++t) {
        paths << QStringLiteral("Track:%1").arg(t) << QStringLiteral("Track:%1/GpoOutputs:0").arg(t)
              << QStringLiteral("Track:%1/Multiviewer").arg(t);
        for (int i = 0; i < 4; ++i) {
            for (const char* name : {"Frame", "Animation", "Color", "Triggers"})
                paths << QStringLiteral("Track:%1/%2:%3").arg(t).arg(QLatin1String(name)).arg(i);
        }
    }
    for (const QString& path : paths) {
        const tcData* want = expected.findData(path);
        const tcData* got = model.findData(path);
        // A missing node is reported by its path, before its values are read through the null
        // pointer.
        if (!got)
            return path + QStringLiteral(" is missing");
        // The keys come from the expected node, so extra keys of the tested one are not reported.
        for (const QString& key : want->keys()) {
            if (want->value(key) != got->value(key))
                return QStringLiteral("%1 %2: %3").arg(path, key, got->value(key).toString());
        }
    }
    return QString();
}

} // namespace

// Lets QTest hold the enum in a data column; it must stand before the first use of
// addColumn<Commit>.
Q_DECLARE_METATYPE(Commit)

class tst_tr4cModelRuntime : public QObject
{
    Q_OBJECT
private slots:
    void freshTreeHasItsShape()
    {
        tr4cModelRuntime model;
        QCOMPARE(model.root()->name(), QStringLiteral("Session"));
        // The root is left out of the count. The first level has 4 signal nodes and 5 names held
        // twice, which makes 14, and each of the two tracks adds 4 * 4 + 2 = 18, so 50 in all.
        QCOMPARE(countNodes(model.root()), 14 + 2 * 18);
        QCOMPARE(childCounts(model.root()),
                 QStringList({"SignalGenlock:1", "SignalInput1:1", "SignalInput2:1", "SignalOutputs:1", "Track:2",
                              "TrackComputer:2", "TrackInputCapture:2", "TrackOutputStream:2", "TrackOverlay:2"}));
        for (int t = 0; t < 2; ++t) {
            QCOMPARE(countNodes(model.track(t)), 18);
            QCOMPARE(childCounts(model.track(t)), QStringList({"Animation:4", "Color:4", "Frame:4", "GpoOutputs:1",
                                                               "Multiviewer:1", "Triggers:4"}));
        }
        // Setting up the initial values must not count as an edit.
        QVERIFY(!model.isModified());
        QVERIFY(model.path().isEmpty());
        // GpoOutputs takes an index although each track holds just one, so 1 is already out of
        // range.
        QVERIFY(!model.gpoOutputs(0, 1));
        QVERIFY(!model.trackOverlay(2));
        QVERIFY(!model.triggers(1, 4));
    }

    void framesHaveTheirDefaultColoursAndPositions_data()
    {
        QTest::addColumn<int>("track");
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // On track 0 the frames go along a diagonal from -0.9 to 0.9 in steps of 0.6, with x equal
        // to y. Track 1 keeps y and mirrors x, so its frame 0 starts at 0.9, -0.9. The colours
        // depend on the frame index alone.
        QTest::newRow("track 0 frame 0") << 0 << 0 << QColor(255, 0, 0) << -0.9 << -0.9;
        QTest::newRow("track 0 frame 1") << 0 << 1 << QColor(0, 255, 0) << -0.3 << -0.3;
        QTest::newRow("track 0 frame 2") << 0 << 2 << QColor(0, 136, 255) << 0.3 << 0.3;
        QTest::newRow("track 0 frame 3") << 0 << 3 << QColor(255, 255, 0) << 0.9 << 0.9;
        QTest::newRow("track 1 frame 0") << 1 << 0 << QColor(255, 0, 0) << 0.9 << -0.9;
        QTest::newRow("track 1 frame 1") << 1 << 1 << QColor(0, 255, 0) << 0.3 << -0.3;
        QTest::newRow("track 1 frame 2") << 1 << 2 << QColor(0, 136, 255) << -0.3 << 0.3;
        QTest::newRow("track 1 frame 3") << 1 << 3 << QColor(255, 255, 0) << -0.9 << 0.9;
    }
    void framesHaveTheirDefaultColoursAndPositions()
    {
        QFETCH(int, track);
        QFETCH(int, index);
        QFETCH(QColor, color);
        QFETCH(double, x);
        QFETCH(double, y);
        tr4cModelRuntime model;
        const tr4cDataRuntimeColor* colorNode = model.color(track, index);
        QCOMPARE(colorNode->start(), color);
        QCOMPARE(colorNode->value(QStringLiteral("Current")).value<QColor>(), color);
        QCOMPARE(colorNode->end(), color);
        QCOMPARE(colorNode->start().alpha(), 255);
        // QCOMPARE allows a tiny relative difference between doubles, so decimals such as 0.3 need
        // no exact binary match.
        QCOMPARE(model.frame(track, index)->x(), x);
        QCOMPARE(model.frame(track, index)->y(), y);
        // The rest keeps the item defaults.
        QCOMPARE(model.frame(track, index)->width(), 1920.0);
    }

    // Every node, committed the way that fits its place, fires exactly its
    // own signal once and marks the session modified once.
    void everyCommitFiresItsSignalAndMarksModified_data()
    {
        // Makes 4 + 5 * 2 + 2 * (4 * 4 + 2) = 50 rows, one for each node below the root. A node
        // added to the session needs its row here.
        QTest::addColumn<Commit>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("track");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("signal");

        for (const QString& name : QStringList{"SignalGenlock", "SignalInput1", "SignalInput2", "SignalOutputs"})
            QTest::addRow("commit %s", qPrintable(name)) << Commit::Root << name << -1 << 0 << "signalNotify" + name;
        for (const QString& name :
             QStringList{"Track", "TrackComputer", "TrackInputCapture", "TrackOutputStream", "TrackOverlay"}) {
            for (int i = 0; i < 2; ++i) {
                QTest::addRow("commitAt %s:%d", qPrintable(name), i)
                        << Commit::RootAt << name << -1 << i << "signalNotify" + name;
            }
        }
        for (int t = 0; t < 2; ++t) {
            for (const QString& name : QStringList{"Animation", "Color", "Frame", "Triggers"}) {
                for (int i = 0; i < 4; ++i) {
                    QTest::addRow("commitTrack Track:%d/%s:%d", t, qPrintable(name), i)
                            << Commit::TrackAt << name << t << i << QStringLiteral("signalNotify%1%2").arg(name).arg(t);
                }
            }
            // GpoOutputs is committed with index 0 although it stands alone, whereas Multiviewer
            // below goes without an index; the model treats the two differently.
            QTest::addRow("commitTrack Track:%d/GpoOutputs:0", t)
                    << Commit::TrackAt << "GpoOutputs" << t << 0 << QStringLiteral("signalNotifyGpoOutputs%1").arg(t);
            QTest::addRow("commitTrack Track:%d/Multiviewer", t)
                    << Commit::Track << "Multiviewer" << t << 0 << QStringLiteral("signalNotifyMultiviewer%1").arg(t);
        }
    }
    void everyCommitFiresItsSignalAndMarksModified()
    {
        QFETCH(Commit, kind);
        QFETCH(QString, name);
        QFETCH(int, track);
        QFETCH(int, index);
        QFETCH(QString, signal);
        const QString path = pathOf(kind, name, track, index);
        QStringList expected = {signal, QStringLiteral("signalModified")};
        // The recorded names are compared in sorted order. Here signalModified comes before
        // signalNotify and its endings, whichever of them fired first.
        expected.sort();

        tr4cModelRuntime model;
        tr4cSignalRecorder recorder(&model);
        const QStringList shape = childCounts(model.root());

        tcData* node = model.findData(path);
        QVERIFY(node);
        // Marks the node, so that its copy can be told from an untouched node after the commit.
        // The edit alone must not fire.
        node->setValue(QStringLiteral("Probe"), 7);
        QVERIFY(recorder.fired().isEmpty());
        commitAs(model, kind, track, index, *node);

        QCOMPARE(recorder.fired(), expected);
        QVERIFY(model.isModified());
        tcData* committed = model.findData(path);
        // The old pointer is compared but no longer read, as the commit has replaced that node.
        QVERIFY(committed && committed != node);
        QCOMPARE(committed->value(QStringLiteral("Probe")), QVariant(7));
        QCOMPARE(countNodes(model.root()), 50);
        QCOMPARE(childCounts(model.root()), shape);

        // Once saved (flag cleared), the next edit raises it again.
        model.setModified(false);
        // Cleared after setModified, not before it, because setModified fires signalModified
        // itself and would add a third name to the list.
        recorder.clear();
        commitAs(model, kind, track, index, *committed);
        QCOMPARE(recorder.fired(), expected);
        QVERIFY(model.isModified());
    }

    void commitOfATrackKeepsTheEditsBelowItWatched()
    {
        tr4cModelRuntime model;
        // Puts a copy of track 1 in place of the original, so the nodes below it are new objects
        // as well.
        model.commitAt(1, *model.track(1));
        model.setModified(false);
        // Created only now, so the signals of the track commit and of setModified are not in its
        // list.
        tr4cSignalRecorder recorder(&model);
        // The triggers come from the new track. Had the model gone on watching only the old nodes,
        // this commit would reach neither the signal nor the flag.
        model.commitTrack(1, 2, *model.triggers(1, 2));
        QCOMPARE(recorder.fired(), QStringList({"signalModified", "signalNotifyTriggers1"}));
        QVERIFY(model.isModified());
    }

    void setterWithoutCommitChangesNoFlag()
    {
        tr4cModelRuntime model;
        tr4cSignalRecorder recorder(&model);
        model.frame(0, 0)->setX(0.5);
        model.signalOutputs()->setFormat(tr4cTypes::OutputFormat_Pal);
        QVERIFY(recorder.fired().isEmpty());
        QVERIFY(!model.isModified());
    }

    void modifiedFlagAndPath()
    {
        tr4cModelRuntime model;
        tr4cSignalRecorder recorder(&model);
        model.setModified(false);
        // The flag was already false, yet the signal fires: listeners are told of each call, not
        // only of a change.
        QCOMPARE(recorder.fired(), QStringList{"signalModified"});
        QVERIFY(!model.isModified());

        recorder.clear();
        model.slotModified();
        QCOMPARE(recorder.fired(), QStringList{"signalModified"});
        QVERIFY(model.isModified());

        recorder.clear();
        model.setPath(QStringLiteral("/sessions/a.tarn40session"));
        QCOMPARE(model.path(), QStringLiteral("/sessions/a.tarn40session"));
        QVERIFY(recorder.fired().isEmpty());
        // Neither is a session value.
        QVERIFY(model.root()->typeName(QStringLiteral("Modified")).isEmpty());
        QVERIFY(model.root()->typeName(QStringLiteral("Path")).isEmpty());
    }

    // Values from the device while unmodified become the saved content once
    // per turn of the event loop, not once per value: a read-back brings
    // dozens, and each taking serializes the whole session. An edit after
    // them, undone, leaves the session unmodified again; an edit in the same
    // turn keeps it modified until saved.
    void deviceValuesTakenOncePerBurst_data()
    {
        QTest::addColumn<bool>("editBeforeTaken");
        QTest::newRow("edit after the values are taken") << false;
        QTest::newRow("edit before the values are taken") << true;
    }
    void deviceValuesTakenOncePerBurst()
    {
        QFETCH(bool, editBeforeTaken);
        // Static, so that the lambdas below can use them without a capture. As they keep their
        // values between the two data rows, the counter is set back first.
        static int s_taken = 0;
        static bool s_device = false;
        s_taken = 0;
        // The first function stands for the serializer: it counts its calls and reduces the
        // session to two numbers, the x of frames 0 and 1 of track 0. The second tells the model
        // whether a commit comes from the device.
        tr4cModelRuntime::setSessionFunctions(
                [](const tr4cModelRuntime& rModel) {
                    ++s_taken;
                    return QByteArray::number(rModel.frame(0, 0)->x()) + ' ' + QByteArray::number(rModel.frame(0, 1)->x());
                },
                [] { return s_device; });
        tr4cModelRuntime model;
        model.setModified(false);
        // Clearing the flag takes the content at once: the text starts with -0.9 for frame 0 and
        // ends with -0.3 for frame 1.
        QCOMPARE(s_taken, 1);

        // A read-back: one value per answer, one answer per turn.
        for (int value = 1; value <= 20; ++value) {
            // Set only around the edit and its commit, and lowered before the event loop runs, so
            // the edits further down count as made by the user.
            s_device = true;
            model.frame(0, 0)->setX(value / 100.0);
            model.commitTrack(0, 0, *model.frame(0, 0));
            s_device = false;
            QCoreApplication::processEvents();
        }
        // After twenty commits and twenty passes through the event loop the content has still not
        // been taken again, and the device values have not raised the flag.
        QCOMPARE(s_taken, 1);
        QVERIFY(!model.isModified());
        // One row lets the pending take happen first. The count of 2 is one take for setModified
        // and a single one for all twenty values, with 0.2 as the last x of frame 0.
        if (!editBeforeTaken)
            VEK_TRY_COMPARE(s_taken, 2);

        const double before = model.frame(0, 1)->x();
        model.frame(0, 1)->setX(0.5);
        model.commitTrack(0, 1, *model.frame(0, 1));
        QVERIFY(model.isModified());
        model.frame(0, 1)->setX(before);
        // The node is fetched again for each step, as the commit before has replaced it.
        model.commitTrack(0, 1, *model.frame(0, 1));
        // Before the values were taken, what was saved is not known: the
        // session asks more, never less.
        QCOMPARE(model.isModified(), editBeforeTaken);
        // Nor does a late take clear it.
        QTest::qWait(250);
        QCOMPARE(model.isModified(), editBeforeTaken);
        // The functions belong to the class, not to one model, so they are removed here before
        // another test builds its models.
        tr4cModelRuntime::setSessionFunctions(nullptr, nullptr);
    }

    void copyFromTakesOverEverySessionNode()
    {
        tr4cModelRuntime source;
        fillDistinct(source);
        tr4cModelRuntime model;
        tr4cSignalRecorder recorder(&model);

        model.copyFrom(source);

        // Covers the 42 places that copyFrom fills, values and presence alike.
        QCOMPARE(differenceFromDistinct(model), QString());
        // The track-source pairs stay as they were.
        const tr4cModelRuntime fresh;
        // The source holds other values here, set by fillDistinct, so agreement with an untouched
        // model shows that none of the four was copied.
        for (int t = 0; t < 2; ++t) {
            QCOMPARE(model.trackComputer(t)->source(), fresh.trackComputer(t)->source());
            QCOMPARE(model.trackInputCapture(t)->source(), fresh.trackInputCapture(t)->source());
            QCOMPARE(model.trackOutputStream(t)->source(), fresh.trackOutputStream(t)->source());
            QCOMPARE(model.trackOverlay(t)->source(), fresh.trackOverlay(t)->source());
        }
        QCOMPARE(countNodes(model.root()), 50);
        QVERIFY(model.isModified());

        // signalNotifyTrack stands twice because each track is committed once as a whole, before
        // or besides the nodes below it.
        QStringList expected = {"signalNotifySignalGenlock", "signalNotifySignalInput1", "signalNotifySignalInput2",
                                "signalNotifySignalOutputs", "signalNotifyTrack", "signalNotifyTrack"};
        for (int t = 0; t < 2; ++t) {
            for (int i = 0; i < 4; ++i) {
                for (const char* name : {"Frame", "Animation", "Color", "Triggers"})
                    expected << QStringLiteral("signalNotify%1%2").arg(QLatin1String(name)).arg(t);
            }
            expected << QStringLiteral("signalNotifyGpoOutputs%1").arg(t)
                     << QStringLiteral("signalNotifyMultiviewer%1").arg(t);
        }
        // One modified signal per commit.
        const int commits = expected.size();
        for (int i = 0; i < commits; ++i)
            expected << QStringLiteral("signalModified");
        expected.sort();
        QCOMPARE(recorder.fired(), expected);
    }

    // A session written without some nodes leaves those nodes alone instead
    // of wiping their values.
    void copyFromSkipsNodesTheSourceLacks()
    {
        tr4cModelRuntime source;
        fillDistinct(source);
        // Each removal leaves a different gap: a group in one track only, a group in the other,
        // and a single node at the root. The same groups in the opposite track must still be
        // copied.
        source.track(0)->removeChildren(QStringLiteral("Color"));
        source.track(1)->removeChildren(QStringLiteral("Triggers"));
        source.root()->removeChildren(QStringLiteral("SignalOutputs"));

        tr4cModelRuntime model;
        tr4cSignalRecorder recorder(&model);
        model.copyFrom(source);

        // The initial colour of frame 2; a copy of an empty node would have wiped it.
        QCOMPARE(model.color(0, 2)->start(), QColor(0, 136, 255));
        QCOMPARE(model.triggers(1, 3)->triggers(), 0);
        QCOMPARE(model.signalOutputs()->format(), tr4cTypes::OutputFormat_1080p50);
        // The value must still be stored in the node.
        QCOMPARE(model.signalOutputs()->value(QStringLiteral("Format")).isValid(), true);
        // The rest is taken over.
        QCOMPARE(model.color(1, 2)->start(), QColor(6, 1, 2));
        QCOMPARE(model.triggers(0, 3)->triggers(), 0x13);
        QCOMPARE(model.signalInput2()->type(), tr4cTypes::InputType_SecondInput);
        const QStringList fired = recorder.fired();
        QVERIFY(!fired.contains(QStringLiteral("signalNotifyColor0")));
        QVERIFY(!fired.contains(QStringLiteral("signalNotifyTriggers1")));
        QVERIFY(!fired.contains(QStringLiteral("signalNotifySignalOutputs")));
        // One signal for each of the four colours of track 1, while skipped nodes fire none.
        QCOMPARE(fired.count(QStringLiteral("signalNotifyColor1")), 4);
    }

    // A listener that answers a commit by committing again replaces nodes
    // under copyFrom's feet; copyFrom must look each node up afresh.
    void copyFromSurvivesListenersThatCommit()
    {
        tr4cModelRuntime source;
        fillDistinct(source);
        tr4cModelRuntime model;
        int trackCommits = 0;
        // Answers each frame commit on track 0 by replacing that whole track. The inner commit
        // fires signalNotifyTrack and not signalNotifyFrame0, so the listener does not call
        // itself.
        connect(&model, &tr4cModelRuntime::signalNotifyFrame0, this, [&] {
            ++trackCommits;
            model.commitAt(0, *model.track(0));
        });
        model.copyFrom(source);
        // One call for each of the four frames of track 0; the frames of track 1 fire
        // signalNotifyFrame1 instead.
        QCOMPARE(trackCommits, 4);
        QCOMPARE(differenceFromDistinct(model), QString());
    }

    // What a session file holds comes back through a second model: frames,
    // colours, triggers and GPO outputs alike.
    void sessionFileRoundTripKeepsEverySessionValue()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The data folder, types, converters and builder are set up here, ahead of the models that
        // are saved and loaded, as the other tests of this class do without them.
        installTestConstants(folder.path());
        tr4cTypes::registerMetaTypes();
        tr4cUtilsApplication::registerConverters();
        tr4cBuilderTrackerData().build();

        tr4cModelRuntime written;
        fillDistinct(written);
        const QString file = folder.filePath(QStringLiteral("a.tarn40session"));
        // Both save and load report success as 0.
        QCOMPARE(tcModelDataSerializer(QStringLiteral("Tarn40Session"), file, &written).save(), 0);

        tr4cModelRuntime loaded;
        QCOMPARE(tcModelDataSerializer(QStringLiteral("Tarn40Session"), file, &loaded).load(), 0);
        // The file is read into a model of its own and then copied into a third, so the test
        // covers copyFrom on a loaded tree as well as the file itself.
        tr4cModelRuntime model;
        model.copyFrom(loaded);
        // The track sources were written too, but they are not compared, since copyFrom leaves
        // them at their initial values.
        QCOMPARE(differenceFromDistinct(model), QString());
    }
};

QTEST_GUILESS_MAIN(tst_tr4cModelRuntime)
#include "tst_tr4cModelRuntime.moc"
