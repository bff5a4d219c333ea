/*
 * Links model change signals to the manager slots that act on them. Models are looked up under
 * their lockers and skipped when not installed, while the managers are used as found. The
 * communicator's links are plain connections and must be made only once; the firmware links are
 * unique and may be requested again.
 */
#include "Tarn-Common/mains/tr4cUtilsWiring.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerFirmware.h"
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolTcp.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"

namespace Vek {

void tr4cUtilsWiring::wireCommunicator()
{
    tr4cManagerCommunicator* communicator = tr4cTrackerManagers::instance()->managerCommunicator();
    {
        // The inner block releases this lock before the backend's is taken, so the two are not
        // held together here and need no fixed order.
        tr4cLockerRuntime locker;
        // Null until the runtime builder has run. The links are then skipped and not retried, so
        // runtime edits would not reach the communicator.
        if (tr4cModelRuntime* runtime = tr4cLockerRuntime::model()) {
            using R = tr4cModelRuntime;
            using C = tr4cManagerCommunicator;
            // A second call would double these links: one genlock change would then send its
            // configuration twice.
            QObject::connect(runtime, &R::signalNotifySignalGenlock, communicator, &C::slotUpdateRuntimeSignalGenlock);
            QObject::connect(runtime, &R::signalNotifySignalInput1, communicator, &C::slotUpdateRuntimeSignalInput1);
            QObject::connect(runtime, &R::signalNotifySignalInput2, communicator, &C::slotUpdateRuntimeSignalInput2);
            QObject::connect(runtime, &R::signalNotifySignalOutputs, communicator, &C::slotUpdateRuntimeSignalOutputs);
            // The digit is the track index. Animation0 and Frame0 both end in sendTrack(0, false),
            // which compares every frame of track 0 with what was last sent.
            QObject::connect(runtime, &R::signalNotifyAnimation0, communicator, &C::slotUpdateRuntimeAnimation0);
            QObject::connect(runtime, &R::signalNotifyAnimation1, communicator, &C::slotUpdateRuntimeAnimation1);
            QObject::connect(runtime, &R::signalNotifyFrame0, communicator, &C::slotUpdateRuntimeFrame0);
            QObject::connect(runtime, &R::signalNotifyFrame1, communicator, &C::slotUpdateRuntimeFrame1);
            QObject::connect(runtime, &R::signalNotifyGpoOutputs0, communicator, &C::slotUpdateRuntimeGpoOutputs0);
            QObject::connect(runtime, &R::signalNotifyGpoOutputs1, communicator, &C::slotUpdateRuntimeGpoOutputs1);
            QObject::connect(runtime, &R::signalNotifyMultiviewer0, communicator, &C::slotUpdateRuntimeMultiviewer0);
            QObject::connect(runtime, &R::signalNotifyMultiviewer1, communicator, &C::slotUpdateRuntimeMultiviewer1);
            // One signal covers all tracks; its slot skips each track whose page equals the
            // backend's.
            QObject::connect(runtime, &R::signalNotifyTrack, communicator, &C::slotUpdateRuntimeTrack);
        }
    }
    tr4cLockerBackend locker;
    if (tr4cModelBackend* backend = tr4cLockerBackend::model()) {
        using B = tr4cModelBackend;
        using C = tr4cManagerCommunicator;
        // This link starts the read-back and the polling when the connected flag rises, and stops
        // the wait for answers when it falls.
        QObject::connect(backend, &B::signalNotifyCommunicator, communicator, &C::slotUpdateBackendCommunicator);
        QObject::connect(backend, &B::signalNotifySdi3gOutput, communicator, &C::slotUpdateBackendSdi3gOutput);
        QObject::connect(backend, &B::signalNotifyRetrievingData, communicator, &C::slotUpdateBackendRetrievingData);
        QObject::connect(backend, &B::signalNotifyTrackSelect, communicator, &C::slotUpdateBackendTrackSelect);
    }
}

void tr4cUtilsWiring::wireFirmware()
{
    tr4cModelBackend* backend = nullptr;
    {
        // Covers only the lookup. The pointer is used after the release, so the model must stay
        // installed.
        tr4cLockerBackend locker;
        backend = tr4cLockerBackend::model();
    }
    tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
    tr4cManagerFirmware* firmware = managers->managerFirmware();
    tr4cManagerFirmwareProtocolTcp* tcp = managers->managerFirmwareProtocolTcp();
    // UniqueConnection makes Qt refuse a link that already exists, which works for member function
    // slots but not for lambdas.
    if (backend)
        QObject::connect(backend, &tr4cModelBackend::signalNotifyFirmware, firmware,
                         &tr4cManagerFirmware::slotUpdateBackendFirmware, Qt::UniqueConnection);
    // The links from the TCP connection do not need the backend model, so they are made even
    // without it.
    QObject::connect(tcp, &tr4cManagerFirmwareProtocolTcp::signalConnected, firmware,
                     &tr4cManagerFirmware::slotConnectedTcp, Qt::UniqueConnection);
    QObject::connect(tcp, &tr4cManagerFirmwareProtocolTcp::signalDisconnected, firmware,
                     &tr4cManagerFirmware::slotDisconnectedTcp, Qt::UniqueConnection);
    QObject::connect(tcp, &tr4cManagerFirmwareProtocolTcp::signalMemoryRead, firmware,
                     &tr4cManagerFirmware::slotMemoryReadTcp, Qt::UniqueConnection);
}

} // namespace Vek
