/*
 * Holds the session being edited as a tree of nodes, reports changes as signals and tracks whether
 * there is something to save. Edits enter through the commit methods; one set of observers turns
 * them into a signal per element, and a further observer leads to slotModified(). That slot either
 * marks the session modified or, for values coming from the device, schedules a new reference
 * content. isModified() compares the present content with that reference. The functions given to
 * setSessionFunctions() produce the content and tell device values apart, so they should be set
 * before the first setModified(false).
 */
#include "Tarn-Common/models/tr4cModelRuntime.h"

#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "common/observers/tcObserverDataSignal.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"

#include <QColor>
#include <QTimerEvent>

namespace Vek {

namespace {

// One node observer: the element name, the track whose node it watches
// (-1: the root) and the signal it drives, in the order of creation.
struct ObserverRow
{
    const char* elementName;
    // Tells nodes of the same name apart by track, so Frame on track 0 and Frame on track 1 drive
    // different signals.
    int track;
    void (tr4cModelRuntime::*signal)();
};

// TrackComputer, TrackOverlay and the other names with two nodes below the root share one signal,
// so a receiver cannot tell from it which of the two changed.
const ObserverRow observerRows[] = {
    {"Animation", 0, &tr4cModelRuntime::signalNotifyAnimation0},
    {"Animation", 1, &tr4cModelRuntime::signalNotifyAnimation1},
    {"Color", 0, &tr4cModelRuntime::signalNotifyColor0},
    {"Color", 1, &tr4cModelRuntime::signalNotifyColor1},
    {"Frame", 0, &tr4cModelRuntime::signalNotifyFrame0},
    {"Frame", 1, &tr4cModelRuntime::signalNotifyFrame1},
    {"GpoOutputs", 0, &tr4cModelRuntime::signalNotifyGpoOutputs0},
    {"GpoOutputs", 1, &tr4cModelRuntime::signalNotifyGpoOutputs1},
    {"Multiviewer", 0, &tr4cModelRuntime::signalNotifyMultiviewer0},
    {"Multiviewer", 1, &tr4cModelRuntime::signalNotifyMultiviewer1},
    {"SignalGenlock", -1, &tr4cModelRuntime::signalNotifySignalGenlock},
    {"SignalInput1", -1, &tr4cModelRuntime::signalNotifySignalInput1},
    {"SignalInput2", -1, &tr4cModelRuntime::signalNotifySignalInput2},
    {"SignalOutputs", -1, &tr4cModelRuntime::signalNotifySignalOutputs},
    {"Track", -1, &tr4cModelRuntime::signalNotifyTrack},
    {"TrackComputer", -1, &tr4cModelRuntime::signalNotifyTrackComputer},
    {"TrackInputCapture", -1, &tr4cModelRuntime::signalNotifyTrackInputCapture},
    {"TrackOutputStream", -1, &tr4cModelRuntime::signalNotifyTrackOutputStream},
    {"TrackOverlay", -1, &tr4cModelRuntime::signalNotifyTrackOverlay},
    {"Triggers", 0, &tr4cModelRuntime::signalNotifyTriggers0},
    {"Triggers", 1, &tr4cModelRuntime::signalNotifyTriggers1},
};

// Element names whose commit marks the session modified: every node below
// the root and every node below a track, so no edit goes unsaved unasked.
const QStringList rootModifiedKeys = {
    QStringLiteral("TrackOverlay"),  QStringLiteral("TrackOutputStream"), QStringLiteral("TrackInputCapture"),
    QStringLiteral("TrackComputer"), QStringLiteral("Track"),             QStringLiteral("SignalOutputs"),
    QStringLiteral("SignalInput2"),  QStringLiteral("SignalInput1"),      QStringLiteral("SignalGenlock"),
};
// Kept apart from the root names for reading only: the constructor joins both lists for a single
// observer. A new kind of node below a track has to be added here, or committing it will not mark
// the session modified.
const QStringList trackModifiedKeys = {
    QStringLiteral("Animation"),  QStringLiteral("Color"),    QStringLiteral("Frame"),
    QStringLiteral("GpoOutputs"), QStringLiteral("Triggers"), QStringLiteral("Multiviewer"),
};

// Default colour of each frame, the same on both tracks.
const QColor frameColors[tr4cTypes::FrameCount] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 136, 255),
                                        QColor(255, 255, 0)};

// Default position (X, Y) of each frame per track, in -1 to 1.
const double framePositions[tr4cTypes::TrackCount][tr4cTypes::FrameCount][2] = {
    {{-0.9, -0.9}, {-0.3, -0.3}, {0.3, 0.3}, {0.9, 0.9}},
    {{0.9, -0.9}, {0.3, -0.3}, {-0.3, 0.3}, {-0.9, 0.9}},
};

// Returns null when the path finds nothing or the node has another type.
template <class Item>
Item* lookup(const tr4cModelRuntime* model, const QString& path)
{
    return dynamic_cast<Item*>(model->findData(path));
}

} // namespace

// Builds the tree, fills in defaults and attaches the observers last, so that the defaults neither
// raise signals nor mark a new session modified.
tr4cModelRuntime::tr4cModelRuntime(QObject* parent) : tcAbstractModelData(parent)
{
    // observerRows and m_observers are walked with one index up to ObserverCount, so their lengths
    // must agree.
    static_assert(std::size(observerRows) == ObserverCount, "one row per observer");
    setRoot(&m_root);

    m_root.appendChild(tr4cDataRuntimeSignalGenlock());
    m_root.appendChild(tr4cDataRuntimeSignalInput1());
    m_root.appendChild(tr4cDataRuntimeSignalInput2());
    m_root.appendChild(tr4cDataRuntimeSignalOutputs());
    // Of the names that occur twice, the first appended gets index 0 and the second index 1. The
    // loop below relies on there being a Track node for every t.
    m_root.appendChild(tr4cDataRuntimeTrack());
    m_root.appendChild(tr4cDataRuntimeTrack());
    m_root.appendChild(tr4cDataRuntimeTrackComputer());
    m_root.appendChild(tr4cDataRuntimeTrackComputer());
    m_root.appendChild(tr4cDataRuntimeTrackInputCapture());
    m_root.appendChild(tr4cDataRuntimeTrackInputCapture());
    m_root.appendChild(tr4cDataRuntimeTrackOutputStream());
    m_root.appendChild(tr4cDataRuntimeTrackOutputStream());
    m_root.appendChild(tr4cDataRuntimeTrackOverlay());
    m_root.appendChild(tr4cDataRuntimeTrackOverlay());

    for (int t = 0; t < tr4cTypes::TrackCount; ++t) {
        tcData* trackNode = track(t);
        for (int i = 0; i < tr4cTypes::FrameCount; ++i)
            trackNode->appendChild(tr4cDataRuntimeAnimation());
        for (int i = 0; i < tr4cTypes::FrameCount; ++i)
            trackNode->appendChild(tr4cDataRuntimeColor());
        for (int i = 0; i < tr4cTypes::FrameCount; ++i)
            trackNode->appendChild(tr4cDataRuntimeFrame());
        // A track has one GpoOutputs node, so index 0 is the only one gpoOutputs() finds here.
        trackNode->appendChild(tr4cDataRuntimeGpoOutputs());
        for (int i = 0; i < tr4cTypes::FrameCount; ++i)
            trackNode->appendChild(tr4cDataRuntimeTriggers());
        trackNode->appendChild(tr4cDataRuntimeMultiviewer());
    }

    // Writes straight into the nodes without a commit, which is enough while nobody listens yet.
    for (int t = 0; t < tr4cTypes::TrackCount; ++t) {
        for (int i = 0; i < tr4cTypes::FrameCount; ++i) {
            tr4cDataRuntimeColor* colorNode = color(t, i);
            // Start, current and end get the same colour. Frame 0, for instance, is red in all
            // three on either track.
            colorNode->setStart(frameColors[i]);
            colorNode->setCurrent(frameColors[i]);
            colorNode->setEnd(frameColors[i]);
            tr4cDataRuntimeFrame* frameNode = frame(t, i);
            // Track 1 mirrors track 0 in X and keeps Y: frame 0 starts at (-0.9, -0.9) on track 0
            // and at (0.9, -0.9) on track 1.
            frameNode->setX(framePositions[t][i][0]);
            frameNode->setY(framePositions[t][i][1]);
        }
    }

    if (!m_observerModified) {
        m_observerModified = new tcObserverDataSignal(this);
        tcPointerChecker::checkPointer(this, m_observerModified.data());
    }
    // One observer watches the root and both levels below it: the root for its own nodes and,
    // through the loop, each track for the frame nodes. Without the loop an edit of a colour or a
    // trigger would not count as a change.
    m_root.addObserver(m_observerModified);
    for (int t = 0; t < tr4cTypes::TrackCount; ++t)
        tr4cUtilsModel::attach(this, tr4cUtilsModel::trackPath(t), m_observerModified);
    // The joined list works for every place the observer is attached to, as no name occurs in both
    // lists.
    m_observerModified->setKeys(rootModifiedKeys + trackModifiedKeys);
    connect(m_observerModified.data(), &tcObserverDataSignal::signalNotify, this, &tr4cModelRuntime::slotModified);

    // An empty path attaches to the root, otherwise the path of the row's track is used.
    for (int i = 0; i < ObserverCount; ++i) {
        const ObserverRow& row = observerRows[i];
        const QString path = row.track < 0 ? QString() : tr4cUtilsModel::trackPath(row.track);
        tr4cUtilsModel::attachSignalObserver(this, m_observers[i], QString::fromLatin1(row.elementName), path,
                                             row.signal);
    }
}

tr4cModelRuntime::~tr4cModelRuntime()
{
    // The observers go with the QObject children; the tree with m_root.
    m_observerModified.clear();
    for (QPointer<tcObserverDataSignal>& observer : m_observers)
        observer.clear();
}

tr4cDataRuntimeTrack* tr4cModelRuntime::track(int track) const
{
    return lookup<tr4cDataRuntimeTrack>(this, tr4cUtilsModel::trackPath(track));
}

tr4cDataRuntimeAnimation* tr4cModelRuntime::animation(int track, int index) const
{
    return lookup<tr4cDataRuntimeAnimation>(this, tr4cUtilsModel::trackChildPath(track, QStringLiteral("Animation"), index));
}

tr4cDataRuntimeColor* tr4cModelRuntime::color(int track, int index) const
{
    return lookup<tr4cDataRuntimeColor>(this, tr4cUtilsModel::trackChildPath(track, QStringLiteral("Color"), index));
}

tr4cDataRuntimeFrame* tr4cModelRuntime::frame(int track, int index) const
{
    return lookup<tr4cDataRuntimeFrame>(this, tr4cUtilsModel::trackChildPath(track, QStringLiteral("Frame"), index));
}

// Takes an index like the other frame nodes, although the constructor appends one node per track.
tr4cDataRuntimeGpoOutputs* tr4cModelRuntime::gpoOutputs(int track, int index) const
{
    return lookup<tr4cDataRuntimeGpoOutputs>(this,
                                             tr4cUtilsModel::trackChildPath(track, QStringLiteral("GpoOutputs"), index));
}

tr4cDataRuntimeMultiviewer* tr4cModelRuntime::multiviewer(int track) const
{
    return lookup<tr4cDataRuntimeMultiviewer>(this, tr4cUtilsModel::trackChildPath(track, QStringLiteral("Multiviewer")));
}

tr4cDataRuntimeTriggers* tr4cModelRuntime::triggers(int track, int index) const
{
    return lookup<tr4cDataRuntimeTriggers>(this, tr4cUtilsModel::trackChildPath(track, QStringLiteral("Triggers"), index));
}

tr4cDataRuntimeSignalGenlock* tr4cModelRuntime::signalGenlock() const
{
    return lookup<tr4cDataRuntimeSignalGenlock>(this, QStringLiteral("SignalGenlock"));
}

tr4cDataRuntimeSignalInput1* tr4cModelRuntime::signalInput1() const
{
    return lookup<tr4cDataRuntimeSignalInput1>(this, QStringLiteral("SignalInput1"));
}

tr4cDataRuntimeSignalInput2* tr4cModelRuntime::signalInput2() const
{
    return lookup<tr4cDataRuntimeSignalInput2>(this, QStringLiteral("SignalInput2"));
}

tr4cDataRuntimeSignalOutputs* tr4cModelRuntime::signalOutputs() const
{
    return lookup<tr4cDataRuntimeSignalOutputs>(this, QStringLiteral("SignalOutputs"));
}

// Index 0 or 1 selects one of the two nodes below the root; other values give null.
tr4cDataRuntimeTrackComputer* tr4cModelRuntime::trackComputer(int index) const
{
    return lookup<tr4cDataRuntimeTrackComputer>(this, QStringLiteral("TrackComputer:%1").arg(index));
}

tr4cDataRuntimeTrackInputCapture* tr4cModelRuntime::trackInputCapture(int index) const
{
    return lookup<tr4cDataRuntimeTrackInputCapture>(this, QStringLiteral("TrackInputCapture:%1").arg(index));
}

tr4cDataRuntimeTrackOutputStream* tr4cModelRuntime::trackOutputStream(int index) const
{
    return lookup<tr4cDataRuntimeTrackOutputStream>(this, QStringLiteral("TrackOutputStream:%1").arg(index));
}

tr4cDataRuntimeTrackOverlay* tr4cModelRuntime::trackOverlay(int index) const
{
    return lookup<tr4cDataRuntimeTrackOverlay>(this, QStringLiteral("TrackOverlay:%1").arg(index));
}

// For SignalGenlock, SignalInput1, SignalInput2 and SignalOutputs, which occur once. The two
// inputs differ by element name here and so need no index.
void tr4cModelRuntime::commit(const tcData& item)
{
    tr4cUtilsModel::replaceChild(root(), item);
}

// For the names that occur twice below the root, such as Track or TrackOverlay. The index counts
// nodes of the item's name only.
void tr4cModelRuntime::commitAt(int index, const tcData& item)
{
    tr4cUtilsModel::replaceChildAt(root(), index, item);
}

// Replaces the node with that index among those of the item's name below the track, for instance
// the third Color for index 2.
void tr4cModelRuntime::commitTrack(int track, int index, const tcData& item)
{
    tr4cUtilsModel::replaceChildAt(findData(tr4cUtilsModel::trackPath(track)), index, item);
}

// For a node the track has once, such as Multiviewer. Frame items need the form with an index.
void tr4cModelRuntime::commitTrack(int track, const tcData& item)
{
    tr4cUtilsModel::replaceChild(findData(tr4cUtilsModel::trackPath(track)), item);
}

namespace {
// Shared by all models of this class, not kept per instance. Turns a model into bytes that can be
// compared.
tr4cModelRuntime::ContentFunction s_content = nullptr;
// Asked while a change is being reported, so its answer has to hold during the commit and not only
// afterwards.
tr4cModelRuntime::DeviceFunction s_fromDevice = nullptr;
} // namespace

// Either function may be null. Without the content function no reference is kept, and a modified
// session stays so until setModified(false). Without the device function every reported change
// counts as an edit.
void tr4cModelRuntime::setSessionFunctions(ContentFunction pContent, DeviceFunction pFromDevice)
{
    s_content = pContent;
    s_fromDevice = pFromDevice;
}

bool tr4cModelRuntime::isModified() const
{
    // The flag is tested first, so the content is only produced for a session that had an edit. If
    // content A was saved and an edit made it B, this returns true; once the values are back at A
    // it returns false, although the flag in m_root is still set.
    if (!m_root.modified())
        return false;
    // An edit that was undone leaves nothing to save.
    return m_savedContent.isNull() || !s_content || s_content(*this) != m_savedContent;
}

// False declares the present content saved and takes it as the new reference. True drops the
// reference, so isModified() stays true whatever the content is, until the next call with false.
void tr4cModelRuntime::setModified(bool bModified)
{
    // A waiting device snapshot is cancelled first; otherwise its timer could later replace the
    // reference decided on here.
    m_deviceContentPending = false;
    stopDeviceContentTimer();
    m_root.setModified(bModified);
    m_savedContent = !bModified && s_content ? s_content(*this) : QByteArray();
    // Sent on every call, also when the state stays the same, and last, so that slots already see
    // the new flag and reference.
    emit signalModified();
}

QString tr4cModelRuntime::path() const
{
    return m_root.path();
}

// Changes the path only: it neither marks the session modified nor emits signalModified.
void tr4cModelRuntime::setPath(const QString& rPath)
{
    m_root.setPath(rPath);
}

// Runs for each change the modified observer reports and has to decide whether it was an edit.
// Device values count as such only while the flag is unset. After an edit, even one that was
// undone, they take the path of an edit, because the test uses the flag and not isModified().
void tr4cModelRuntime::slotModified()
{
    // What the device reports of an unmodified session (the read-back after
    // a start or a load, a value it rounded or maps its own way) is that
    // session as the device holds it: the reference follows.
    if (!m_root.modified() && s_fromDevice && s_fromDevice()) {
        // Taken a while after the first value, not per value nor per
        // answer: a read-back brings dozens over many turns.
        if (s_content && !m_deviceContentPending) {
            // Set together with the timer, so further device values during the wait start no
            // second one. They are still included, because the content is read when the timer
            // fires.
            m_deviceContentPending = true;
            m_deviceContentTimer = startTimer(DeviceContentDelay);
        }
        // Neither the flag nor signalModified is touched, so listeners do not see a device value
        // as a change of state.
        return;
    }
    // An edit before the device's values were taken: what was saved is not
    // known any more, so the session stays modified until saved.
    if (m_deviceContentPending) {
        // Clearing the flag and the timer keeps the edit from being taken into the reference as if
        // it were a device value.
        m_deviceContentPending = false;
        stopDeviceContentTimer();
        // With an empty reference isModified() cannot compare, so it returns true even if this
        // edit is undone.
        m_savedContent.clear();
    }
    // Set on each edit, also when already set, and signalModified follows each time. A listener
    // should ask isModified(), as an edit may just have restored the saved content.
    m_root.setModified(true);
    emit signalModified();
}

void tr4cModelRuntime::timerEvent(QTimerEvent* event)
{
    // Timers started by the base class arrive here too and must be passed on, or they would be
    // lost.
    if (event->timerId() != m_deviceContentTimer) {
        tcAbstractModelData::timerEvent(event);
        return;
    }
    // A QObject timer repeats until it is killed, so it is stopped here to fire once per wait.
    stopDeviceContentTimer();
    takeDeviceContent();
}

void tr4cModelRuntime::stopDeviceContentTimer()
{
    if (m_deviceContentTimer != 0)
        killTimer(m_deviceContentTimer);
    // 0 means no timer is running. Resetting it makes a second call harmless and keeps a stale id
    // from being killed after Qt has given it to another timer.
    m_deviceContentTimer = 0;
}

// Makes the present content the new reference, so that device values do not show up as a
// difference later. A device value that arrives after this starts a new wait.
void tr4cModelRuntime::takeDeviceContent()
{
    if (!m_deviceContentPending)
        return;
    m_deviceContentPending = false;
    // An edited session keeps its reference, since taking the content now would hide the edit.
    if (!m_root.modified() && s_content)
        m_savedContent = s_content(*this);
}

// Copies one node from the other model into this one. The same lookup is run on both models, so
// source and target have the same place in the tree, and commitNode decides how the target is put
// back.
template <class Lookup, class Commit>
void tr4cModelRuntime::copyNode(const tr4cModelRuntime& other, Lookup lookup, Commit commitNode)
{
    // Looked up afresh for every node: each commit replaces what it commits,
    // and a slot may have changed the tree in between.
    tcData* target = nullptr;
    const tcData* source = nullptr;
    {
        // Held for the two lookups only. The block ends before the copy and the commit, so this
        // lock is not held while slots run in answer to the commit's signals.
        tr4cLockerRuntime locker;
        target = lookup(*this);
        source = lookup(other);
    }
    // A node missing from the source (an older session file) keeps its values.
    if (!target || !source)
        return;
    tcUtilsApplication::copyValues(target, source);
    // Target is the node in the tree, already holding the new values. The commit replaces it by a
    // copy, so the pointer must not be used afterwards.
    commitNode(*target);
}

// Takes over the signal nodes and the tracks with all that hangs below them. TrackComputer,
// TrackInputCapture, TrackOutputStream and TrackOverlay keep their values, as do the path and the
// saved reference. The commits pass through slotModified() like any edit, so a caller that has
// just loaded a session calls setModified(false) afterwards.
void tr4cModelRuntime::copyFrom(const tr4cModelRuntime& other)
{
    const auto commitRoot = [this](const tcData& item) { commit(item); };
    copyNode(other, [](const tr4cModelRuntime& m) { return m.signalGenlock(); }, commitRoot);
    copyNode(other, [](const tr4cModelRuntime& m) { return m.signalInput1(); }, commitRoot);
    copyNode(other, [](const tr4cModelRuntime& m) { return m.signalInput2(); }, commitRoot);
    copyNode(other, [](const tr4cModelRuntime& m) { return m.signalOutputs(); }, commitRoot);

    for (int t = 0; t < tr4cTypes::TrackCount; ++t) {
        // Builds the commit function for one frame: commitFrame(2) on track 1 yields a function
        // that calls commitTrack(1, 2, item). Both numbers are captured by value, so the result
        // does not depend on the loop variables.
        const auto commitFrame = [this, t](int i) { return [this, t, i](const tcData& item) { commitTrack(t, i, item); }; };
        // The track node goes before its children because its commit replaces the very node they
        // hang below. Pointers to children taken earlier could not be relied on after it.
        copyNode(other, [t](const tr4cModelRuntime& m) { return m.track(t); },
                 [this, t](const tcData& item) { commitAt(t, item); });
        for (int i = 0; i < tr4cTypes::FrameCount; ++i)
            copyNode(other, [t, i](const tr4cModelRuntime& m) { return m.frame(t, i); }, commitFrame(i));
        // Index 0 is enough, as a track has a single GpoOutputs node.
        copyNode(other, [t](const tr4cModelRuntime& m) { return m.gpoOutputs(t, 0); }, commitFrame(0));
        for (int i = 0; i < tr4cTypes::FrameCount; ++i)
            copyNode(other, [t, i](const tr4cModelRuntime& m) { return m.animation(t, i); }, commitFrame(i));
        for (int i = 0; i < tr4cTypes::FrameCount; ++i)
            copyNode(other, [t, i](const tr4cModelRuntime& m) { return m.color(t, i); }, commitFrame(i));
        // Multiviewer occurs once per track, so it uses the commit without an index.
        copyNode(other, [t](const tr4cModelRuntime& m) { return m.multiviewer(t); },
                 [this, t](const tcData& item) { commitTrack(t, item); });
        for (int i = 0; i < tr4cTypes::FrameCount; ++i)
            copyNode(other, [t, i](const tr4cModelRuntime& m) { return m.triggers(t, i); }, commitFrame(i));
    }
}

} // namespace Vek
