/*
 * Tests the backend model as a tree of named nodes: its shape when new, the lookups by path and by
 * typed accessor, and what a commit does to the tree and its signals. A Place turns one position
 * into both a lookup path and the matching commit call, so one test body serves many rows. The
 * usual course is to find a node, edit it, commit it, compare the recorded signals and look the
 * node up again, because the commit has put a copy in its place. Each test builds its own model,
 * so no state passes between them.
 */
#include "Tarn-Common/data/tr4cDataBackendColor.h"
#include "Tarn-Common/data/tr4cDataBackendCommunicator.h"
#include "Tarn-Common/data/tr4cDataBackendFrame.h"
#include "Tarn-Common/data/tr4cDataBackendInput.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "tests/Tarn-Common/support/tr4cTestSupport.h"

#include <QtTest>

using namespace Vek;

namespace {

// Tells the four commit calls apart: by name alone at the root, by name and index at the root, by
// name and index within a track, and by name alone within a track.
enum class Commit { Root, RootAt, TrackAt, Track };

// Where one node of the tree sits and how a writer commits it.
struct Place
{
    Commit kind;
    QString name;
    // Read only for the two track kinds; the root rows pass -1.
    int track;
    // Counted from 0 among siblings of the same name. Read only for RootAt and TrackAt; the other
    // rows pass 0.
    int index;

    QString path() const
    {
        // A path step is a name, with a colon and an index where siblings share the name, and a
        // slash leads one level down. TrackAt with track 1, name Frame and index 2 gives
        // Track:1/Frame:2.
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
        // Reached only with a value outside the four enumerators, as each case above returns.
        return QString();
    }

    // The name of this place is not handed to the model, so the item must itself carry the name
    // that fits the place.
    void commit(tr4cModelBackend& model, const tcData& item) const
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
};

} // namespace

// QTest columns and QFETCH carry the enum inside a QVariant, which needs this declaration at
// global scope and ahead of the first addColumn<Commit>.
Q_DECLARE_METATYPE(Commit)

class tst_tr4cModelBackend : public QObject
{
    Q_OBJECT
private slots:
    void freshTreeHasItsShape()
    {
        tr4cModelBackend model;
        // The root itself is not counted: 11 single nodes, 2 inputs and 2 tracks make 15, and each
        // track holds 4 * 4 + 2 = 18, so 15 + 2 * 18 = 51.
        QCOMPARE(countNodes(model.root()), 51);
        QCOMPARE(model.root()->name(), QStringLiteral("Backend"));
        QCOMPARE(childCounts(model.root()),
                 QStringList({"Communicator:1", "Device:1", "DeviceCapabilities:1", "DeviceSensors:1", "Firmware:1",
                              "Genlock:1", "Input:2", "Multiviewer:1", "Output:1", "RetrievingData:1",
                              "Sdi3gOutput:1", "Track:2", "TrackSelect:1"}));
        // The root's list shows direct children only, so the content of the two tracks needs its
        // own check.
        for (int t = 0; t < 2; ++t) {
            QCOMPARE(childCounts(model.track(t)),
                     QStringList({"Animation:4", "Color:4", "Frame:4", "FrameMaximize:4", "HardwareInputs:1",
                                  "MultiviewerView:1"}));
        }
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("found");
        // Indexes start at 0, so the rows pair the last valid index of a group with the first one
        // past it: Input:1 exists, Input:2 does not.
        QTest::newRow("second input") << "Input:1" << true;
        QTest::newRow("last frame limit of track 1") << "Track:1/FrameMaximize:3" << true;
        QTest::newRow("multiviewer view of track 0") << "Track:0/MultiviewerView" << true;
        QTest::newRow("third input") << "Input:2" << false;
        QTest::newRow("third track") << "Track:2" << false;
        QTest::newRow("fifth frame") << "Track:0/Frame:4" << false;
        // A negative index must fail the lookup, not fall back to the first node.
        QTest::newRow("track -1") << "Track:-1" << false;
        QTest::newRow("frame -1") << "Track:0/Color:-1" << false;
    }
    void lookups()
    {
        QFETCH(QString, path);
        QFETCH(bool, found);
        tr4cModelBackend model;
        QCOMPARE(model.findData(path) != nullptr, found);
    }

    // The typed lookups reach the node of their path, as its item class.
    void typedLookupsMatchTheirPaths()
    {
        tr4cModelBackend model;
        // QCOMPARE wants the same type on both sides, hence the cast to the base class. The
        // addresses are compared, so both lookups must reach the very same node.
        QCOMPARE(static_cast<tcData*>(model.communicator()), model.findData(QStringLiteral("Communicator")));
        QCOMPARE(static_cast<tcData*>(model.device()), model.findData(QStringLiteral("Device")));
        QCOMPARE(static_cast<tcData*>(model.deviceCapabilities()), model.findData(QStringLiteral("DeviceCapabilities")));
        QCOMPARE(static_cast<tcData*>(model.deviceSensors()), model.findData(QStringLiteral("DeviceSensors")));
        QCOMPARE(static_cast<tcData*>(model.firmware()), model.findData(QStringLiteral("Firmware")));
        QCOMPARE(static_cast<tcData*>(model.genlock()), model.findData(QStringLiteral("Genlock")));
        QCOMPARE(static_cast<tcData*>(model.multiviewer()), model.findData(QStringLiteral("Multiviewer")));
        QCOMPARE(static_cast<tcData*>(model.output()), model.findData(QStringLiteral("Output")));
        QCOMPARE(static_cast<tcData*>(model.retrievingData()), model.findData(QStringLiteral("RetrievingData")));
        QCOMPARE(static_cast<tcData*>(model.sdi3gOutput()), model.findData(QStringLiteral("Sdi3gOutput")));
        QCOMPARE(static_cast<tcData*>(model.trackSelect()), model.findData(QStringLiteral("TrackSelect")));
        for (int i = 0; i < 2; ++i) {
            // Checked for null first, since two failed lookups would compare as equal.
            QVERIFY(model.input(i));
            QCOMPARE(static_cast<tcData*>(model.input(i)), model.findData(QStringLiteral("Input:%1").arg(i)));
            QVERIFY(model.track(i));
            QCOMPARE(static_cast<tcData*>(model.track(i)), model.findData(QStringLiteral("Track:%1").arg(i)));
        }
        for (int t = 0; t < 2; ++t) {
            const QString track = QStringLiteral("Track:%1/").arg(t);
            for (int i = 0; i < 4; ++i) {
                const QString index = QStringLiteral(":%1").arg(i);
                QVERIFY(model.animation(t, i) && model.color(t, i) && model.frame(t, i) && model.frameMaximize(t, i));
                QCOMPARE(static_cast<tcData*>(model.animation(t, i)), model.findData(track + "Animation" + index));
                QCOMPARE(static_cast<tcData*>(model.color(t, i)), model.findData(track + "Color" + index));
                QCOMPARE(static_cast<tcData*>(model.frame(t, i)), model.findData(track + "Frame" + index));
                QCOMPARE(static_cast<tcData*>(model.frameMaximize(t, i)), model.findData(track + "FrameMaximize" + index));
            }
            QVERIFY(model.hardwareInputs(t) && model.multiviewerView(t));
            QCOMPARE(static_cast<tcData*>(model.hardwareInputs(t)), model.findData(track + "HardwareInputs"));
            QCOMPARE(static_cast<tcData*>(model.multiviewerView(t)), model.findData(track + "MultiviewerView"));
        }
        // The first number past a range, for an input, a track or a frame, and a negative track
        // give a null pointer, not a neighbouring node.
        QVERIFY(!model.input(2));
        QVERIFY(!model.color(2, 0));
        QVERIFY(!model.frame(0, 4));
        QVERIFY(!model.hardwareInputs(-1));
    }

    // Every node of the tree, committed the way that fits its place, fires
    // exactly its own signal once, whatever its values.
    void everyCommitFiresExactlyItsSignal_data()
    {
        // Builds one row per node below the root: 11 singles, 2 * 2 by index at the root and 2 *
        // (4 * 4 + 2) within the tracks, 51 in all, which is the number countNodes gives. A node
        // added to the tree needs a row here too.
        QTest::addColumn<Commit>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("track");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("signal");

        const QStringList singles = {"Communicator", "Device",         "DeviceCapabilities", "DeviceSensors",
                                     "Firmware",     "Genlock",        "Multiviewer",        "Output",
                                     "RetrievingData", "Sdi3gOutput",  "TrackSelect"};
        for (const QString& name : singles) {
            QTest::addRow("commit %s", qPrintable(name)) << Commit::Root << name << -1 << 0 << "signalNotify" + name;
        }
        for (const QString& name : {QStringLiteral("Input"), QStringLiteral("Track")}) {
            for (int i = 0; i < 2; ++i) {
                // The signal carries no index: both inputs share signalNotifyInput, and both
                // tracks share signalNotifyTrack.
                QTest::addRow("commitAt %s:%d", qPrintable(name), i)
                        << Commit::RootAt << name << -1 << i << "signalNotify" + name;
            }
        }
        for (int t = 0; t < 2; ++t) {
            for (const QString& name : QStringList{"Animation", "Color", "Frame", "FrameMaximize"}) {
                for (int i = 0; i < 4; ++i) {
                    // Inside a track the signal name ends in the track number and leaves out the
                    // index, so Track:1/Color:3 expects signalNotifyColor1.
                    QTest::addRow("commitTrack Track:%d/%s:%d", t, qPrintable(name), i)
                            << Commit::TrackAt << name << t << i << QStringLiteral("signalNotify%1%2").arg(name).arg(t);
                }
            }
            for (const QString& name : QStringList{"HardwareInputs", "MultiviewerView"}) {
                QTest::addRow("commitTrack Track:%d/%s", t, qPrintable(name))
                        << Commit::Track << name << t << 0 << QStringLiteral("signalNotify%1%2").arg(name).arg(t);
            }
        }
    }
    void everyCommitFiresExactlyItsSignal()
    {
        QFETCH(Commit, kind);
        QFETCH(QString, name);
        QFETCH(int, track);
        QFETCH(int, index);
        QFETCH(QString, signal);
        const Place place{kind, name, track, index};

        tr4cModelBackend model;
        tr4cSignalRecorder recorder(&model);
        const QStringList shape = childCounts(model.root());

        tcData* node = model.findData(place.path());
        QVERIFY(node);
        // An extra key marks this node, so that it can be recognised after the commit. Setting it
        // edits the node in place and must stay silent.
        node->setValue(QStringLiteral("Probe"), 7);
        QVERIFY(recorder.fired().isEmpty());
        place.commit(model, *node);

        QCOMPARE(recorder.fired(), QStringList{signal});
        // The node was replaced by a copy that carries the new value.
        tcData* committed = model.findData(place.path());
        QVERIFY(committed);
        // Only the address of the old node is used here; it must not be read once the commit has
        // replaced it.
        QVERIFY(committed != node);
        QCOMPARE(committed->value(QStringLiteral("Probe")), QVariant(7));
        QCOMPARE(countNodes(model.root()), 51);
        QCOMPARE(childCounts(model.root()), shape);

        // Committed again without any change, it fires again.
        recorder.clear();
        place.commit(model, *committed);
        QCOMPARE(recorder.fired(), QStringList{signal});
    }

    void setterWithoutCommitFiresNothing()
    {
        tr4cModelBackend model;
        tr4cSignalRecorder recorder(&model);
        model.communicator()->setConnected(true);
        model.frame(1, 2)->setX(10);
        model.input(1)->setResolution(QSize(1280, 720));
        QVERIFY(recorder.fired().isEmpty());
        // An empty list proves something only if the recorder knows the model's signals, so one of
        // them is looked for among its names.
        QVERIFY(recorder.names().contains(QStringLiteral("signalNotifyFirmwareVersion")));
    }

    void commitAtReplacesOnlyThatInput()
    {
        tr4cModelBackend model;
        tr4cDataBackendInput input;
        input.setResolution(QSize(3840, 2160));
        model.commitAt(1, input);
        // Input 0 keeps its initial 1920x1080; only the node at index 1 was exchanged.
        QCOMPARE(model.input(0)->resolution(), QSize(1920, 1080));
        QCOMPARE(model.input(1)->resolution(), QSize(3840, 2160));
    }

    void commitTrackReachesOnlyThatTrack()
    {
        tr4cModelBackend model;
        // Built apart from the model, so the commit has to find the place from the item's name and
        // the numbers 1 and 2.
        tr4cDataBackendFrame frame;
        frame.setX(123);
        model.commitTrack(1, 2, frame);
        QCOMPARE(model.frame(1, 2)->x(), 123);
        // The same index on the other track, then the neighbouring index on the same track, must
        // both keep their initial 0.
        QCOMPARE(model.frame(0, 2)->x(), 0);
        QCOMPARE(model.frame(1, 1)->x(), 0);
    }

    // A commit never adds, drops or misplaces nodes: one that does not fit
    // its place is refused without a signal.
    void commitsThatDoNotFitAreRefused_data()
    {
        QTest::addColumn<Commit>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("track");
        QTest::addColumn<int>("index");
        // Two nodes share this name, so a commit without an index cannot tell which one is meant.
        QTest::newRow("commit of a name held twice") << Commit::Root << "Input" << -1 << 0;
        QTest::newRow("commit of a track") << Commit::Root << "Track" << -1 << 0;
        // Frame exists only below the tracks, so the root has no place for it.
        QTest::newRow("commit of a name not in the tree") << Commit::Root << "Frame" << -1 << 0;
        QTest::newRow("commitAt past the inputs") << Commit::RootAt << "Input" << -1 << 2;
        QTest::newRow("commitAt before the inputs") << Commit::RootAt << "Input" << -1 << -1;
        QTest::newRow("commitAt of a name not in the tree") << Commit::RootAt << "Frame" << -1 << 0;
        QTest::newRow("commitTrack on a third track") << Commit::TrackAt << "Frame" << 2 << 0;
        QTest::newRow("commitTrack past the frames") << Commit::TrackAt << "Color" << 0 << 4;
        // Track 1 holds four frames, so the index is required there.
        QTest::newRow("commitTrack of a frame without index") << Commit::Track << "Frame" << 1 << 0;
        QTest::newRow("commitTrack on track -1") << Commit::Track << "HardwareInputs" << -1 << 0;
    }
    void commitsThatDoNotFitAreRefused()
    {
        QFETCH(Commit, kind);
        QFETCH(QString, name);
        QFETCH(int, track);
        QFETCH(int, index);

        tr4cModelBackend model;
        tr4cSignalRecorder recorder(&model);
        const QStringList shape = childCounts(model.root());
        // The row for a frame without index aims at track 1, and the root's list would not show a
        // change below it.
        const QStringList trackShape = childCounts(model.track(1));
        tcData item(name);
        // Marks the item, so that a commit which still landed on the first input or on the first
        // frame of track 1 would show below.
        item.setValue(QStringLiteral("Probe"), 1);
        Place{kind, name, track, index}.commit(model, item);

        QVERIFY(recorder.fired().isEmpty());
        QCOMPARE(countNodes(model.root()), 51);
        QCOMPARE(childCounts(model.root()), shape);
        QCOMPARE(childCounts(model.track(1)), trackShape);
        QVERIFY(!model.input(0)->value(QStringLiteral("Probe")).isValid());
        QVERIFY(!model.frame(1, 0)->value(QStringLiteral("Probe")).isValid());
    }

    // Observers stay with the track across a commit of the whole track.
    void trackCommitKeepsItsSignals()
    {
        tr4cModelBackend model;
        tr4cSignalRecorder recorder(&model);
        model.commitAt(0, *model.track(0));
        // Looked up after the track was replaced, so this node belongs to the new track; its
        // signal arrives only if the new nodes are watched as the old ones were.
        model.commitTrack(0, 3, *model.color(0, 3));
        // The names are compared in sorted order, not in the order of firing: the track was
        // committed first.
        QCOMPARE(recorder.fired(), QStringList({"signalNotifyColor0", "signalNotifyTrack"}));
    }
};

// No window system is needed, so this runs with a QCoreApplication. The class with its Q_OBJECT is
// defined in this source file, which is why moc's output is included right after.
QTEST_GUILESS_MAIN(tst_tr4cModelBackend)
#include "tst_tr4cModelBackend.moc"
