#pragma once

#include "Tarn-Common/data/tr4cDataRuntimeAnimation.h"
#include "Tarn-Common/data/tr4cDataRuntimeColor.h"
#include "Tarn-Common/data/tr4cDataRuntimeFrame.h"
#include "Tarn-Common/data/tr4cDataRuntimeGpoOutputs.h"
#include "Tarn-Common/data/tr4cDataRuntimeMultiviewer.h"
#include "Tarn-Common/data/tr4cDataRuntimeSession.h"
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
#include "common/models/tcAbstractModelData.h"

#include <QByteArray>
#include <QPointer>

#include <array>

namespace Vek {

class tcObserverDataSignal;

// What the user sets up for the device and a session file stores. Edited
// like the backend model (look up under tr4cLockerRuntime, set, commit).
// Modified means: changed since it was last saved or loaded. With the
// session functions installed that is by content, and values the device
// reports while the session is unmodified are the session as the device
// holds it, not a change; without them every commit counts.
class tr4cModelRuntime : public tcAbstractModelData
{
    Q_OBJECT
public:
    explicit tr4cModelRuntime(QObject* parent = nullptr);
    ~tr4cModelRuntime() override;

    // Lookups: null when the path does not resolve; tracks and frames count
    // from 0. The first node of each root-level pair belongs to track 0.
    tr4cDataRuntimeTrack* track(int track) const;
    tr4cDataRuntimeAnimation* animation(int track, int index) const;
    tr4cDataRuntimeColor* color(int track, int index) const;
    tr4cDataRuntimeFrame* frame(int track, int index) const;
    // Index 0 is the only node.
    tr4cDataRuntimeGpoOutputs* gpoOutputs(int track, int index) const;
    tr4cDataRuntimeMultiviewer* multiviewer(int track) const;
    tr4cDataRuntimeTriggers* triggers(int track, int index) const;
    tr4cDataRuntimeSignalGenlock* signalGenlock() const;
    tr4cDataRuntimeSignalInput1* signalInput1() const;
    tr4cDataRuntimeSignalInput2* signalInput2() const;
    tr4cDataRuntimeSignalOutputs* signalOutputs() const;
    tr4cDataRuntimeTrackComputer* trackComputer(int index) const;
    tr4cDataRuntimeTrackInputCapture* trackInputCapture(int index) const;
    tr4cDataRuntimeTrackOutputStream* trackOutputStream(int index) const;
    tr4cDataRuntimeTrackOverlay* trackOverlay(int index) const;

    // As in the backend model: the existing node of the item's name is
    // replaced by a copy and its signal emitted; without such a node (or,
    // for the forms without an index, with several) nothing happens.
    // "SignalGenlock", "SignalInput1", "SignalInput2" or "SignalOutputs".
    void commit(const tcData& item);
    // "Track" or one of the four track-source pairs.
    void commitAt(int index, const tcData& item);
    // "Animation", "Color", "Frame", "GpoOutputs" or "Triggers".
    void commitTrack(int track, int index, const tcData& item);
    // "Multiviewer".
    void commitTrack(int track, const tcData& item);

    // An edit since the last setModified(false) and, with a content
    // function, content other than at that moment.
    bool isModified() const;
    // Emits signalModified, also when the flag does not change. False takes
    // the current content as the saved one; true counts as modified
    // whatever the content.
    void setModified(bool bModified);
    // What a session file of the model would hold, for comparing, and
    // whether a commit now writes values read from the device. Null (the
    // default) compares nothing and counts every commit as an edit.
    using ContentFunction = QByteArray (*)(const tr4cModelRuntime& rModel);
    using DeviceFunction = bool (*)();
    static void setSessionFunctions(ContentFunction pContent, DeviceFunction pFromDevice);
    // The current session file.
    QString path() const;
    void setPath(const QString& rPath);

    // Takes over the other model's signal settings and, per track, the
    // track, frames, GPO outputs, animations, colours, multiviewer and
    // triggers, committing each node. A node the other model lacks is left
    // as it is. The track-source pairs are not taken over.
    virtual void copyFrom(const tr4cModelRuntime& other);

signals:
    void signalModified();
    void signalNotifyAnimation0();
    void signalNotifyAnimation1();
    void signalNotifyColor0();
    void signalNotifyColor1();
    void signalNotifyFrame0();
    void signalNotifyFrame1();
    void signalNotifyGpoOutputs0();
    void signalNotifyGpoOutputs1();
    void signalNotifyMultiviewer0();
    void signalNotifyMultiviewer1();
    void signalNotifySignalGenlock();
    void signalNotifySignalInput1();
    void signalNotifySignalInput2();
    void signalNotifySignalOutputs();
    // Either track.
    void signalNotifyTrack();
    void signalNotifyTrackInputCapture();
    void signalNotifyTrackComputer();
    void signalNotifyTrackOutputStream();
    void signalNotifyTrackOverlay();
    void signalNotifyTriggers0();
    void signalNotifyTriggers1();

public slots:
    // Marks the session modified and emits signalModified; a value from the
    // device while unmodified becomes part of the saved content instead,
    // taken once the burst of such values has been committed.
    void slotModified();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    static constexpr int ObserverCount = 21;
    // A read-back brings dozens of values over many turns of the event
    // loop: they are taken together, this long after the first.
    static constexpr int DeviceContentDelay = 100;

    template <class Lookup, class Commit>
    void copyNode(const tr4cModelRuntime& other, Lookup lookup, Commit commitNode);

    tr4cDataRuntimeSession m_root;
    // Takes the content as the saved one after values from the device.
    void takeDeviceContent();
    void stopDeviceContentTimer();

    // The content at the last setModified(false); null when unknown.
    QByteArray m_savedContent;
    // Values from the device wait to become part of m_savedContent.
    bool m_deviceContentPending = false;
    int m_deviceContentTimer = 0;
    QPointer<tcObserverDataSignal> m_observerModified;
    std::array<QPointer<tcObserverDataSignal>, ObserverCount> m_observers;
};

} // namespace Vek
