#pragma once

#include "Tarn-Common/data/tr4cDataBackend.h"
#include "Tarn-Common/data/tr4cDataBackendAnimation.h"
#include "Tarn-Common/data/tr4cDataBackendColor.h"
#include "Tarn-Common/data/tr4cDataBackendCommunicator.h"
#include "Tarn-Common/data/tr4cDataBackendDevice.h"
#include "Tarn-Common/data/tr4cDataBackendDeviceCapabilities.h"
#include "Tarn-Common/data/tr4cDataBackendDeviceSensors.h"
#include "Tarn-Common/data/tr4cDataBackendFirmware.h"
#include "Tarn-Common/data/tr4cDataBackendFrame.h"
#include "Tarn-Common/data/tr4cDataBackendFrameMaximize.h"
#include "Tarn-Common/data/tr4cDataBackendGenlock.h"
#include "Tarn-Common/data/tr4cDataBackendHardwareInputs.h"
#include "Tarn-Common/data/tr4cDataBackendInput.h"
#include "Tarn-Common/data/tr4cDataBackendMultiviewer.h"
#include "Tarn-Common/data/tr4cDataBackendMultiviewerView.h"
#include "Tarn-Common/data/tr4cDataBackendOutput.h"
#include "Tarn-Common/data/tr4cDataBackendRetrievingData.h"
#include "Tarn-Common/data/tr4cDataBackendSdi3gOutput.h"
#include "Tarn-Common/data/tr4cDataBackendTrack.h"
#include "Tarn-Common/data/tr4cDataBackendTrackSelect.h"
#include "common/models/tcAbstractModelData.h"

#include <QPointer>

#include <array>

namespace Vek {

class tcObserverDataSignal;

// The device as the application last read it back, plus the connection
// state and what was last sent. The tree has a fixed shape; a writer looks
// a node up (under tr4cLockerBackend), changes it and commits it, and the
// commit replaces the node by a copy and emits the signal of its element.
class tr4cModelBackend : public tcAbstractModelData
{
    Q_OBJECT
public:
    explicit tr4cModelBackend(QObject* parent = nullptr);
    ~tr4cModelBackend() override;

    // Lookups: null when the path does not resolve. Tracks, frames and
    // inputs count from 0. A pointer is invalid after a commit of its node.
    tr4cDataBackendCommunicator* communicator() const;
    tr4cDataBackendDevice* device() const;
    tr4cDataBackendDeviceCapabilities* deviceCapabilities() const;
    tr4cDataBackendDeviceSensors* deviceSensors() const;
    tr4cDataBackendFirmware* firmware() const;
    tr4cDataBackendGenlock* genlock() const;
    tr4cDataBackendInput* input(int index) const;
    tr4cDataBackendMultiviewer* multiviewer() const;
    tr4cDataBackendOutput* output() const;
    tr4cDataBackendRetrievingData* retrievingData() const;
    tr4cDataBackendSdi3gOutput* sdi3gOutput() const;
    tr4cDataBackendTrackSelect* trackSelect() const;
    tr4cDataBackendTrack* track(int track) const;
    tr4cDataBackendAnimation* animation(int track, int index) const;
    tr4cDataBackendColor* color(int track, int index) const;
    tr4cDataBackendFrame* frame(int track, int index) const;
    tr4cDataBackendFrameMaximize* frameMaximize(int track, int index) const;
    tr4cDataBackendHardwareInputs* hardwareInputs(int track) const;
    tr4cDataBackendMultiviewerView* multiviewerView(int track) const;

    // Commits replace the existing node of the item's element name by a copy
    // of the item and emit its signal, also when no value changed. A commit
    // without such a node (or, for the forms without an index, with several
    // nodes of that name) does nothing.
    // A node that occurs once below the root.
    void commit(const tcData& item);
    // "Input" or "Track" at the index.
    void commitAt(int index, const tcData& item);
    // "Animation", "Color", "Frame" or "FrameMaximize" of a frame.
    void commitTrack(int track, int index, const tcData& item);
    // "HardwareInputs" or "MultiviewerView" of a track.
    void commitTrack(int track, const tcData& item);

signals:
    void signalNotifyAnimation0();
    void signalNotifyAnimation1();
    void signalNotifyColor0();
    void signalNotifyColor1();
    void signalNotifyCommunicator();
    void signalNotifyDevice();
    void signalNotifyDeviceCapabilities();
    void signalNotifyDeviceSensors();
    void signalNotifyFirmware();
    // Declared for the windows; nothing emits it.
    void signalNotifyFirmwareVersion();
    void signalNotifyFrame0();
    void signalNotifyFrame1();
    void signalNotifyFrameMaximize0();
    void signalNotifyFrameMaximize1();
    void signalNotifyGenlock();
    void signalNotifyHardwareInputs0();
    void signalNotifyHardwareInputs1();
    // Either input.
    void signalNotifyInput();
    void signalNotifyMultiviewer();
    void signalNotifyMultiviewerView0();
    void signalNotifyMultiviewerView1();
    void signalNotifyOutput();
    void signalNotifyRetrievingData();
    void signalNotifySdi3gOutput();
    // Either track.
    void signalNotifyTrack();
    void signalNotifyTrackSelect();

private:
    static constexpr int ObserverCount = 25;

    tr4cDataBackend m_root;
    std::array<QPointer<tcObserverDataSignal>, ObserverCount> m_observers;
};

} // namespace Vek
