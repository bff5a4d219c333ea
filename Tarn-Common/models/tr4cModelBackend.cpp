/*
 * Builds a tree of data nodes with a fixed shape and ties a table of observers to it, so that a
 * change to a node comes out as a Qt signal. The constructor appends the root nodes, then the
 * nodes below each track, and attaches the observers last. Readers get typed nodes by path through
 * lookup(). Writers change a node and pass it to one of the commit methods, which replace it
 * through tr4cUtilsModel and so set off the observers.
 */
#include "Tarn-Common/models/tr4cModelBackend.h"

#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "common/observers/tcObserverDataSignal.h"

namespace Vek {

namespace {

// One observer: the element name it listens for, the track whose node it
// watches (-1: the root) and the signal it drives. In declaration order of
// the signals, without the one nothing drives.
struct ObserverRow
{
    // Has to match the element name of the node exactly as the lookup paths spell it, for example
    // "Color".
    const char* elementName;
    // Needed because nodes of the same name hang below both tracks: the name alone would not tell
    // Color of track 0 from Color of track 1.
    int track;
    // A pointer to a member signal, so one loop can connect every row.
    void (tr4cModelBackend::*signal)();
};

// Names that repeat below the tracks have a row for each track. "Input" and "Track" have one root
// row although two nodes of each exist, so their signals do not tell which node changed. A row
// added here needs ObserverCount raised with it.
const ObserverRow observerRows[] = {
    {"Animation", 0, &tr4cModelBackend::signalNotifyAnimation0},
    {"Animation", 1, &tr4cModelBackend::signalNotifyAnimation1},
    {"Color", 0, &tr4cModelBackend::signalNotifyColor0},
    {"Color", 1, &tr4cModelBackend::signalNotifyColor1},
    {"Communicator", -1, &tr4cModelBackend::signalNotifyCommunicator},
    {"Device", -1, &tr4cModelBackend::signalNotifyDevice},
    {"DeviceCapabilities", -1, &tr4cModelBackend::signalNotifyDeviceCapabilities},
    {"DeviceSensors", -1, &tr4cModelBackend::signalNotifyDeviceSensors},
    {"Firmware", -1, &tr4cModelBackend::signalNotifyFirmware},
    {"Frame", 0, &tr4cModelBackend::signalNotifyFrame0},
    {"Frame", 1, &tr4cModelBackend::signalNotifyFrame1},
    {"FrameMaximize", 0, &tr4cModelBackend::signalNotifyFrameMaximize0},
    {"FrameMaximize", 1, &tr4cModelBackend::signalNotifyFrameMaximize1},
    {"Genlock", -1, &tr4cModelBackend::signalNotifyGenlock},
    {"HardwareInputs", 0, &tr4cModelBackend::signalNotifyHardwareInputs0},
    {"HardwareInputs", 1, &tr4cModelBackend::signalNotifyHardwareInputs1},
    {"Input", -1, &tr4cModelBackend::signalNotifyInput},
    {"Multiviewer", -1, &tr4cModelBackend::signalNotifyMultiviewer},
    {"MultiviewerView", 0, &tr4cModelBackend::signalNotifyMultiviewerView0},
    {"MultiviewerView", 1, &tr4cModelBackend::signalNotifyMultiviewerView1},
    {"Output", -1, &tr4cModelBackend::signalNotifyOutput},
    {"RetrievingData", -1, &tr4cModelBackend::signalNotifyRetrievingData},
    {"Sdi3gOutput", -1, &tr4cModelBackend::signalNotifySdi3gOutput},
    {"Track", -1, &tr4cModelBackend::signalNotifyTrack},
    {"TrackSelect", -1, &tr4cModelBackend::signalNotifyTrackSelect},
};

// Resolves the path and casts to the wanted type. A path that finds nothing and a node of another
// type both give null, because dynamic_cast passes null through and fails to null.
template <class Item>
Item* lookup(const tr4cModelBackend* model, const QString& path)
{
    return dynamic_cast<Item*>(model->findData(path));
}

} // namespace

// The order of the three stages matters: a track must be in the tree before nodes can go below it,
// and both must be there before the observers are attached by path.
tr4cModelBackend::tr4cModelBackend(QObject* parent) : tcAbstractModelData(parent)
{
    // The loop at the end runs to ObserverCount over both observerRows and m_observers, so a
    // missing or extra row has to stop the build.
    static_assert(std::size(observerRows) == ObserverCount, "one row per observer");
    // Comes first because track() below searches the tree through the model's root.
    setRoot(&m_root);

    m_root.appendChild(tr4cDataBackendCommunicator());
    m_root.appendChild(tr4cDataBackendDevice());
    m_root.appendChild(tr4cDataBackendDeviceCapabilities());
    m_root.appendChild(tr4cDataBackendDeviceSensors());
    m_root.appendChild(tr4cDataBackendFirmware());
    m_root.appendChild(tr4cDataBackendGenlock());
    // The order of appending gives the index: this is "Input:0" and the next one "Input:1".
    m_root.appendChild(tr4cDataBackendInput());
    m_root.appendChild(tr4cDataBackendInput());
    m_root.appendChild(tr4cDataBackendMultiviewer());
    m_root.appendChild(tr4cDataBackendOutput());
    m_root.appendChild(tr4cDataBackendRetrievingData());
    m_root.appendChild(tr4cDataBackendSdi3gOutput());
    // One Track node per track. The loop below uses the result of track(t) without a null check,
    // so TrackCount must not exceed the number of Track nodes appended here.
    m_root.appendChild(tr4cDataBackendTrack());
    m_root.appendChild(tr4cDataBackendTrack());
    m_root.appendChild(tr4cDataBackendTrackSelect());

    for (int t = 0; t < tr4cTypes::TrackCount; ++t) {
        tcData* trackNode = track(t);
        // Nodes of one name are appended in frame order, so the loop counter becomes the index
        // that animation(t, i) and its siblings look up.
        for (int i = 0; i < tr4cTypes::FrameCount; ++i)
            trackNode->appendChild(tr4cDataBackendAnimation());
        for (int i = 0; i < tr4cTypes::FrameCount; ++i)
            trackNode->appendChild(tr4cDataBackendColor());
        for (int i = 0; i < tr4cTypes::FrameCount; ++i)
            trackNode->appendChild(tr4cDataBackendFrame());
        for (int i = 0; i < tr4cTypes::FrameCount; ++i)
            trackNode->appendChild(tr4cDataBackendFrameMaximize());
        // Hardware inputs and multiviewer view occur once per track, so their lookups and commits
        // take no frame index.
        trackNode->appendChild(tr4cDataBackendHardwareInputs());
        trackNode->appendChild(tr4cDataBackendMultiviewerView());
    }

    // Attached after the tree is complete, so building it drives none of these signals.
    for (int i = 0; i < ObserverCount; ++i) {
        const ObserverRow& row = observerRows[i];
        // An empty path stands for the root. For {"Color", 1, ...} the path is that of track 1, so
        // a change of a colour on track 0 does not reach signalNotifyColor1.
        const QString path = row.track < 0 ? QString() : tr4cUtilsModel::trackPath(row.track);
        tr4cUtilsModel::attachSignalObserver(this, m_observers[i], QString::fromLatin1(row.elementName), path,
                                             row.signal);
    }
}

tr4cModelBackend::~tr4cModelBackend()
{
    // The observers go with the QObject children; the tree with m_root.
    for (QPointer<tcObserverDataSignal>& observer : m_observers)
        observer.clear();
}

tr4cDataBackendCommunicator* tr4cModelBackend::communicator() const
{
    return lookup<tr4cDataBackendCommunicator>(this, QStringLiteral("Communicator"));
}

tr4cDataBackendDevice* tr4cModelBackend::device() const
{
    return lookup<tr4cDataBackendDevice>(this, QStringLiteral("Device"));
}

tr4cDataBackendDeviceCapabilities* tr4cModelBackend::deviceCapabilities() const
{
    return lookup<tr4cDataBackendDeviceCapabilities>(this, QStringLiteral("DeviceCapabilities"));
}

tr4cDataBackendDeviceSensors* tr4cModelBackend::deviceSensors() const
{
    return lookup<tr4cDataBackendDeviceSensors>(this, QStringLiteral("DeviceSensors"));
}

tr4cDataBackendFirmware* tr4cModelBackend::firmware() const
{
    return lookup<tr4cDataBackendFirmware>(this, QStringLiteral("Firmware"));
}

tr4cDataBackendGenlock* tr4cModelBackend::genlock() const
{
    return lookup<tr4cDataBackendGenlock>(this, QStringLiteral("Genlock"));
}

// An index without a node, such as 2 with the two inputs built here, gives null.
tr4cDataBackendInput* tr4cModelBackend::input(int index) const
{
    return lookup<tr4cDataBackendInput>(this, QStringLiteral("Input:%1").arg(index));
}

tr4cDataBackendMultiviewer* tr4cModelBackend::multiviewer() const
{
    return lookup<tr4cDataBackendMultiviewer>(this, QStringLiteral("Multiviewer"));
}

tr4cDataBackendOutput* tr4cModelBackend::output() const
{
    return lookup<tr4cDataBackendOutput>(this, QStringLiteral("Output"));
}

tr4cDataBackendRetrievingData* tr4cModelBackend::retrievingData() const
{
    return lookup<tr4cDataBackendRetrievingData>(this, QStringLiteral("RetrievingData"));
}

tr4cDataBackendSdi3gOutput* tr4cModelBackend::sdi3gOutput() const
{
    return lookup<tr4cDataBackendSdi3gOutput>(this, QStringLiteral("Sdi3gOutput"));
}

tr4cDataBackendTrackSelect* tr4cModelBackend::trackSelect() const
{
    return lookup<tr4cDataBackendTrackSelect>(this, QStringLiteral("TrackSelect"));
}

tr4cDataBackendTrack* tr4cModelBackend::track(int track) const
{
    return lookup<tr4cDataBackendTrack>(this, tr4cUtilsModel::trackPath(track));
}

// The index counts only the Animation nodes of the track, not all its children.
tr4cDataBackendAnimation* tr4cModelBackend::animation(int track, int index) const
{
    return lookup<tr4cDataBackendAnimation>(this, tr4cUtilsModel::trackChildPath(track, QStringLiteral("Animation"), index));
}

tr4cDataBackendColor* tr4cModelBackend::color(int track, int index) const
{
    return lookup<tr4cDataBackendColor>(this, tr4cUtilsModel::trackChildPath(track, QStringLiteral("Color"), index));
}

tr4cDataBackendFrame* tr4cModelBackend::frame(int track, int index) const
{
    return lookup<tr4cDataBackendFrame>(this, tr4cUtilsModel::trackChildPath(track, QStringLiteral("Frame"), index));
}

tr4cDataBackendFrameMaximize* tr4cModelBackend::frameMaximize(int track, int index) const
{
    return lookup<tr4cDataBackendFrameMaximize>(
            this, tr4cUtilsModel::trackChildPath(track, QStringLiteral("FrameMaximize"), index));
}

tr4cDataBackendHardwareInputs* tr4cModelBackend::hardwareInputs(int track) const
{
    return lookup<tr4cDataBackendHardwareInputs>(this, tr4cUtilsModel::trackChildPath(track, QStringLiteral("HardwareInputs")));
}

tr4cDataBackendMultiviewerView* tr4cModelBackend::multiviewerView(int track) const
{
    return lookup<tr4cDataBackendMultiviewerView>(this,
                                                  tr4cUtilsModel::trackChildPath(track, QStringLiteral("MultiviewerView")));
}

// Use it for names that occur once below the root. An "Input" or "Track" item has two candidates
// and needs commitAt().
void tr4cModelBackend::commit(const tcData& item)
{
    tr4cUtilsModel::replaceChild(root(), item);
}

// The index counts nodes of the item's own element name: an input item with index 1 replaces the
// second input, whatever else lies between.
void tr4cModelBackend::commitAt(int index, const tcData& item)
{
    tr4cUtilsModel::replaceChildAt(root(), index, item);
}

// Finds the track node first and replaces inside it, so the observers of that track are the ones
// concerned. The item's type decides which group of frame nodes the index refers to.
void tr4cModelBackend::commitTrack(int track, int index, const tcData& item)
{
    tr4cUtilsModel::replaceChildAt(findData(tr4cUtilsModel::trackPath(track)), index, item);
}

// For the nodes a track has once. A frame node passed here would match several nodes and change
// nothing.
void tr4cModelBackend::commitTrack(int track, const tcData& item)
{
    tr4cUtilsModel::replaceChild(findData(tr4cUtilsModel::trackPath(track)), item);
}

} // namespace Vek
