#include "Tarn-Common/utils/tr4cUtilsApplication.h"

#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerFirmware.h"
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolTcp.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cConverter_tr4cTypes.h"
#include "common/managers/tcTrackerConverter.h"
#include "common/utils/tcFileMark.h"
#include "common/utils/tcStatus.h"
#include "common/utils/tcUtilsApplication.h"

#include <QTextCodec>
#include <QVector3D>

// The program's start-up half of the helpers: meta types, converters and
// the models' wiring to the communicator and the firmware manager.

namespace Vek {

void tr4cUtilsApplication::registerMetaTypes()
{
    tr4cTypes::registerMetaTypes();
    tcUtilsApplication::registerCommonMetaTypes();
    qRegisterMetaType<tcFileMark>("Vek::tcFileMark");
}

void tr4cUtilsApplication::registerConverters()
{
    tcUtilsApplication::registerCommonConverters();
    tcTrackerConverter* tracker = tcTrackerConverter::instance();
    tracker->registerConverter(new tr4cConverter_tr4cTypes_AnimationMode());
    tracker->registerConverter(new tr4cConverter_tr4cTypes_AnimationStatus());
    tracker->registerConverter(new tr4cConverter_tr4cTypes_FrameFormat());
    tracker->registerConverter(new tr4cConverter_tr4cTypes_InputType());
    tracker->registerConverter(new tr4cConverter_tr4cTypes_MultiviewerMode());
    tracker->registerConverter(new tr4cConverter_tr4cTypes_OutputFormat());
    tracker->registerConverter(new tr4cConverter_tr4cTypes_PreviewOutput());
    tracker->registerConverter(new tr4cConverter_tr4cTypes_SourceFrame());
}

void tr4cUtilsApplication::setCodecForLocale()
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
}

void tr4cUtilsApplication::wireCommunicator()
{
    tr4cManagerCommunicator* communicator = tr4cTrackerManagers::instance()->managerCommunicator();
    {
        tr4cLockerRuntime locker;
        if (tr4cModelRuntime* runtime = tr4cLockerRuntime::model()) {
            using R = tr4cModelRuntime;
            using C = tr4cManagerCommunicator;
            QObject::connect(runtime, &R::signalNotifySignalGenlock, communicator, &C::slotUpdateRuntimeSignalGenlock);
            QObject::connect(runtime, &R::signalNotifySignalInput1, communicator, &C::slotUpdateRuntimeSignalInput1);
            QObject::connect(runtime, &R::signalNotifySignalInput2, communicator, &C::slotUpdateRuntimeSignalInput2);
            QObject::connect(runtime, &R::signalNotifySignalOutputs, communicator, &C::slotUpdateRuntimeSignalOutputs);
            QObject::connect(runtime, &R::signalNotifyAnimation0, communicator, &C::slotUpdateRuntimeAnimation0);
            QObject::connect(runtime, &R::signalNotifyAnimation1, communicator, &C::slotUpdateRuntimeAnimation1);
            QObject::connect(runtime, &R::signalNotifyFrame0, communicator, &C::slotUpdateRuntimeFrame0);
            QObject::connect(runtime, &R::signalNotifyFrame1, communicator, &C::slotUpdateRuntimeFrame1);
            QObject::connect(runtime, &R::signalNotifyGpoOutputs0, communicator, &C::slotUpdateRuntimeGpoOutputs0);
            QObject::connect(runtime, &R::signalNotifyGpoOutputs1, communicator, &C::slotUpdateRuntimeGpoOutputs1);
            QObject::connect(runtime, &R::signalNotifyMultiviewer0, communicator, &C::slotUpdateRuntimeMultiviewer0);
            QObject::connect(runtime, &R::signalNotifyMultiviewer1, communicator, &C::slotUpdateRuntimeMultiviewer1);
            QObject::connect(runtime, &R::signalNotifyTrack, communicator, &C::slotUpdateRuntimeTrack);
        }
    }
    tr4cLockerBackend locker;
    if (tr4cModelBackend* backend = tr4cLockerBackend::model()) {
        using B = tr4cModelBackend;
        using C = tr4cManagerCommunicator;
        QObject::connect(backend, &B::signalNotifyCommunicator, communicator, &C::slotUpdateBackendCommunicator);
        QObject::connect(backend, &B::signalNotifySdi3gOutput, communicator, &C::slotUpdateBackendSdi3gOutput);
        QObject::connect(backend, &B::signalNotifyRetrievingData, communicator, &C::slotUpdateBackendRetrievingData);
        QObject::connect(backend, &B::signalNotifyTrackSelect, communicator, &C::slotUpdateBackendTrackSelect);
    }
}

void tr4cUtilsApplication::wireFirmware()
{
    tr4cModelBackend* backend = nullptr;
    {
        tr4cLockerBackend locker;
        backend = tr4cLockerBackend::model();
    }
    tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
    tr4cManagerFirmware* firmware = managers->managerFirmware();
    tr4cManagerFirmwareProtocolTcp* tcp = managers->managerFirmwareProtocolTcp();
    if (backend)
        QObject::connect(backend, &tr4cModelBackend::signalNotifyFirmware, firmware,
                         &tr4cManagerFirmware::slotUpdateBackendFirmware, Qt::UniqueConnection);
    QObject::connect(tcp, &tr4cManagerFirmwareProtocolTcp::signalConnected, firmware,
                     &tr4cManagerFirmware::slotConnectedTcp, Qt::UniqueConnection);
    QObject::connect(tcp, &tr4cManagerFirmwareProtocolTcp::signalDisconnected, firmware,
                     &tr4cManagerFirmware::slotDisconnectedTcp, Qt::UniqueConnection);
    QObject::connect(tcp, &tr4cManagerFirmwareProtocolTcp::signalMemoryRead, firmware,
                     &tr4cManagerFirmware::slotMemoryReadTcp, Qt::UniqueConnection);
}

} // namespace Vek
