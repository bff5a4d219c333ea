#include "Tarn-Common/utils/tr4cUtilsApplication.h"

#include "Tarn-Common/data/tr4cDataBackendColor.h"
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerFirmware.h"
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolTcp.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/utils/tr4cConverter_tr4cTypes.h"
#include "Tarn-Common/utils/tr4cTypes.h"
#include "Tarn-Common/utils/tr4cInterfaceGui.h"
#include "common/converters/tcConverter_Bool.h"
#include "common/converters/tcConverter_Double.h"
#include "common/converters/tcConverter_Float.h"
#include "common/converters/tcConverter_Int.h"
#include "common/converters/tcConverter_QBrush.h"
#include "common/converters/tcConverter_QByteArray.h"
#include "common/converters/tcConverter_QColor.h"
#include "common/converters/tcConverter_QDate.h"
#include "common/converters/tcConverter_QFont.h"
#include "common/converters/tcConverter_QGradient.h"
#include "common/converters/tcConverter_QGradientStop.h"
#include "common/converters/tcConverter_QGradientStops.h"
#include "common/converters/tcConverter_QGradient_Spread.h"
#include "common/converters/tcConverter_QGradient_Type.h"
#include "common/converters/tcConverter_QImage.h"
#include "common/converters/tcConverter_QInt64.h"
#include "common/converters/tcConverter_QList_UInt.h"
#include "common/converters/tcConverter_QLocale.h"
#include "common/converters/tcConverter_QLocale_Country.h"
#include "common/converters/tcConverter_QLocale_Language.h"
#include "common/converters/tcConverter_QLongLong.h"
#include "common/converters/tcConverter_QPen.h"
#include "common/converters/tcConverter_QPointF.h"
#include "common/converters/tcConverter_QRectF.h"
#include "common/converters/tcConverter_QSize.h"
#include "common/converters/tcConverter_QSizeF.h"
#include "common/converters/tcConverter_QString.h"
#include "common/converters/tcConverter_QStringList.h"
#include "common/converters/tcConverter_QUrl.h"
#include "common/converters/tcConverter_QVector3D.h"
#include "common/converters/tcConverter_Qt_BrushStyle.h"
#include "common/converters/tcConverter_Qt_PenCapStyle.h"
#include "common/converters/tcConverter_Qt_PenJoinStyle.h"
#include "common/converters/tcConverter_Qt_PenStyle.h"
#include "common/converters/tcConverter_Qt_SortOrder.h"
#include "common/converters/tcConverter_UInt.h"
#include "common/managers/tcTrackerConverter.h"
#include "common/utils/tcFileMark.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcStatus.h"

#include <QCoreApplication>
#include <QList>
#include <QVector3D>

namespace Vek {

namespace {

struct ColorFlags
{
    quint32 start = 0;
    quint32 current = 0;
    quint32 end = 0;
};

// The flags of one frame's backend "Color" item; 0 without model or item.
ColorFlags colorFlags(int track, int index)
{
    const tr4cDataBackendColor* color = nullptr;
    {
        tr4cLockerBackend locker;
        if (const tr4cModelBackend* model = tr4cLockerBackend::model())
            color = model->color(track, index);
    }
    ColorFlags flags;
    if (color) {
        flags.start = color->startFlags();
        flags.current = color->currentFlags();
        flags.end = color->endFlags();
    }
    return flags;
}

constexpr quint32 VisibleBit = 0x1;

} // namespace

void tr4cUtilsApplication::registerMetaTypes()
{
    tr4cTypes::registerMetaTypes();
    qRegisterMetaType<qint64>("qint64");
    qRegisterMetaType<Qt::Key>("Qt::Key");
    qRegisterMetaType<QVector3D>("QVector3D");
    qRegisterMetaType<tcStatus::Status>("Vek::tcStatus::Status");
    qRegisterMetaType<tcFileMark>("Vek::tcFileMark");
}

void tr4cUtilsApplication::registerConverters()
{
    tcTrackerConverter* tracker = tcTrackerConverter::instance();
    tracker->registerConverter(new tcConverter_Bool());
    tracker->registerConverter(new tcConverter_Double());
    tracker->registerConverter(new tcConverter_Float());
    tracker->registerConverter(new tcConverter_Int());
    tracker->registerConverter(new tcConverter_QBrush());
    tracker->registerConverter(new tcConverter_QByteArray());
    tracker->registerConverter(new tcConverter_QColor());
    tracker->registerConverter(new tcConverter_QDate());
    tracker->registerConverter(new tcConverter_QFont());
    tracker->registerConverter(new tcConverter_QGradient());
    tracker->registerConverter(new tcConverter_QGradientStop());
    tracker->registerConverter(new tcConverter_QGradientStops());
    tracker->registerConverter(new tcConverter_QGradient_Spread());
    tracker->registerConverter(new tcConverter_QGradient_Type());
    tracker->registerConverter(new tcConverter_QImage());
    tracker->registerConverter(new tcConverter_QInt64());
    tracker->registerConverter(new tcConverter_QList_UInt());
    tracker->registerConverter(new tcConverter_QLocale());
    tracker->registerConverter(new tcConverter_QLocale_Country());
    tracker->registerConverter(new tcConverter_QLocale_Language());
    tracker->registerConverter(new tcConverter_QLongLong());
    tracker->registerConverter(new tcConverter_QPen());
    tracker->registerConverter(new tcConverter_QPointF());
    tracker->registerConverter(new tcConverter_QRectF());
    tracker->registerConverter(new tcConverter_QSize());
    tracker->registerConverter(new tcConverter_QSizeF());
    tracker->registerConverter(new tcConverter_QString());
    tracker->registerConverter(new tcConverter_QStringList());
    tracker->registerConverter(new tcConverter_Qt_BrushStyle());
    tracker->registerConverter(new tcConverter_Qt_PenCapStyle());
    tracker->registerConverter(new tcConverter_Qt_PenJoinStyle());
    tracker->registerConverter(new tcConverter_Qt_PenStyle());
    tracker->registerConverter(new tcConverter_Qt_SortOrder());
    tracker->registerConverter(new tcConverter_QUrl());
    tracker->registerConverter(new tcConverter_QVector3D());
    tracker->registerConverter(new tcConverter_UInt());
    tracker->registerConverter(new tr4cConverter_tr4cTypes_AnimationMode());
    tracker->registerConverter(new tr4cConverter_tr4cTypes_AnimationStatus());
    tracker->registerConverter(new tr4cConverter_tr4cTypes_FrameFormat());
    tracker->registerConverter(new tr4cConverter_tr4cTypes_InputType());
    tracker->registerConverter(new tr4cConverter_tr4cTypes_MultiviewerMode());
    tracker->registerConverter(new tr4cConverter_tr4cTypes_OutputFormat());
    tracker->registerConverter(new tr4cConverter_tr4cTypes_PreviewOutput());
    tracker->registerConverter(new tr4cConverter_tr4cTypes_SourceFrame());
}

bool tr4cUtilsApplication::isFramesColorAll(int iTrack)
{
    for (int i = 0; i < tr4cTypes::FrameCount; ++i) {
        const ColorFlags flags = colorFlags(iTrack, i);
        if (!(flags.start & VisibleBit) || !(flags.current & VisibleBit) || !(flags.end & VisibleBit))
            return false;
    }
    return true;
}

bool tr4cUtilsApplication::isFramesColorStartOnly(int iTrack)
{
    for (int i = 0; i < tr4cTypes::FrameCount; ++i) {
        const ColorFlags flags = colorFlags(iTrack, i);
        if (!(flags.start & VisibleBit) || (flags.current & VisibleBit) || (flags.end & VisibleBit))
            return false;
    }
    return true;
}


void tr4cUtilsApplication::halt(int iMilliseconds)
{
    tr4cInterfaceGui::halt(iMilliseconds);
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
