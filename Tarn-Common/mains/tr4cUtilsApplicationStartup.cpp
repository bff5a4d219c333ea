/*
 * Makes the application's value types known to Qt and to the converter registry, together with
 * those of the common library, and sets the locale codec to UTF-8.
 */
#include "Tarn-Common/utils/tr4cUtilsApplication.h"

#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/utils/tr4cConverter_tr4cTypes.h"
#include "common/managers/tcTrackerConverter.h"
#include "common/utils/tcFileMark.h"
#include "common/utils/tcStatus.h"
#include "common/utils/tcUtilsApplication.h"

#include <QTextCodec>
#include <QVector3D>

// The program's start-up half of the helpers: meta types and converters.

namespace Vek {

void tr4cUtilsApplication::registerMetaTypes()
{
    tr4cTypes::registerMetaTypes();
    tcUtilsApplication::registerCommonMetaTypes();
    // Qt finds the type under this exact string, namespace included, when a queued connection or a
    // QVariant names it.
    qRegisterMetaType<tcFileMark>("Vek::tcFileMark");
}

void tr4cUtilsApplication::registerConverters()
{
    tcUtilsApplication::registerCommonConverters();
    tcTrackerConverter* tracker = tcTrackerConverter::instance();
    // One converter for each enumeration; the registry receives the pointers and nothing here
    // deletes them.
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
    // Makes QString's local 8-bit conversions use UTF-8 whatever the system locale is.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
}

} // namespace Vek
