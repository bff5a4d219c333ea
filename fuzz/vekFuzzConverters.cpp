/*
 * Builds the converters in two lists, registers them with the process-wide tracker, and takes a
 * text through one converter and back. Each list is a function-local static, so its converters are
 * created and registered on the first call, and later calls hand back the same list. The lists are
 * independent: asking for one does not register the other. The round trip works on the converter
 * it is given and does not consult the tracker itself.
 */
#include "fuzz/vekFuzz.h"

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
#include "common/converters/tcConverter_QHostAddress.h"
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
#include "common/converters/tcConverter_tcMacAddress.h"
#include "Tarn-Common/utils/tr4cConverter_tr4cTypes.h"
#include "common/managers/tcTrackerConverter.h"

#include <QList>

namespace Vek {

namespace {

// Registered once, like at program start; never deleted.
QList<tcAbstractConverter*> registered(const QList<tcAbstractConverter*>& converters)
{
    // The tracker gets the same pointers that the list holds, in list order, so a converter
    // deleted through one would dangle in the other.
    for (tcAbstractConverter* converter : converters)
        tcTrackerConverter::instance()->registerConverter(converter);
    // Returning the list lets this call be the initialiser of a static, which ties registration to
    // the list's creation. QList shares its data, so the copy is cheap.
    return converters;
}

} // namespace

const QList<tcAbstractConverter*>& vekFuzzCommonConverters()
{
    // On a later call the whole initialiser is skipped, the new expressions included, so nothing
    // is created or registered twice. A converter added here is registered without any further
    // step. The list's own destruction at exit frees the pointers' storage, not the converters.
    static const QList<tcAbstractConverter*> converters = registered({
            new tcConverter_Bool,
            new tcConverter_Double,
            new tcConverter_Float,
            new tcConverter_Int,
            new tcConverter_QBrush,
            new tcConverter_QByteArray,
            new tcConverter_QColor,
            new tcConverter_QDate,
            new tcConverter_QFont,
            new tcConverter_QGradient,
            new tcConverter_QGradientStop,
            new tcConverter_QGradientStops,
            new tcConverter_QGradient_Spread,
            new tcConverter_QGradient_Type,
            new tcConverter_QHostAddress,
            new tcConverter_QImage,
            new tcConverter_QInt64,
            new tcConverter_QList_UInt,
            new tcConverter_QLocale,
            new tcConverter_QLocale_Country,
            new tcConverter_QLocale_Language,
            new tcConverter_QLongLong,
            new tcConverter_QPen,
            new tcConverter_QPointF,
            new tcConverter_QRectF,
            new tcConverter_QSize,
            new tcConverter_QSizeF,
            new tcConverter_QString,
            new tcConverter_QStringList,
            new tcConverter_QUrl,
            new tcConverter_QVector3D,
            new tcConverter_Qt_BrushStyle,
            new tcConverter_Qt_PenCapStyle,
            new tcConverter_Qt_PenJoinStyle,
            new tcConverter_Qt_PenStyle,
            new tcConverter_Qt_SortOrder,
            new tcConverter_UInt,
            new tcConverter_tcMacAddress,
    });
    return converters;
}

const QList<tcAbstractConverter*>& vekFuzzApplicationConverters()
{
    // Kept apart from the common list, with its own first call: a caller that needs the converters
    // of both must call both functions.
    static const QList<tcAbstractConverter*> converters = registered({
            new tr4cConverter_tr4cTypes_AnimationMode,
            new tr4cConverter_tr4cTypes_AnimationStatus,
            new tr4cConverter_tr4cTypes_FrameFormat,
            new tr4cConverter_tr4cTypes_InputType,
            new tr4cConverter_tr4cTypes_MultiviewerMode,
            new tr4cConverter_tr4cTypes_OutputFormat,
            new tr4cConverter_tr4cTypes_PreviewOutput,
            new tr4cConverter_tr4cTypes_SourceFrame,
    });
    return converters;
}

// Apart from the type name no result is compared with an expected one; the other calls only have
// to return without crashing or failing a check on the way.
void vekFuzzConverter(const tcAbstractConverter& converter, const QString& text)
{
    // Malformed text must still give a value of the converter's type. An invalid QVariant has no
    // type name, so it would turn into an empty string and fail the check below.
    const QVariant value = converter.fromString(text);
    // The value's own type name finds a converter again: a value read from a
    // file can always be written back.
    const QString typeName = QString::fromLatin1(value.typeName());
    // Qt defines qint64 as another name for qlonglong, and a QVariant reports the latter. A
    // converter named "qint64" therefore passes with a value named "qlonglong"; for other
    // converters the names must be equal.
    VEK_FUZZ_CHECK(typeName == converter.typeName()
                   || (converter.typeName() == QLatin1String("qint64") && typeName == QLatin1String("qlonglong")));
    const QString written = converter.toString(value);
    // The converter reads its own output and writes it once more. The second text is not compared
    // with the first, so a converter whose text changes on the second pass is not reported here.
    vekFuzzUse(converter.toString(converter.fromString(written)).size());
    // The variant holds a QString whatever the converter's type is.
    vekFuzzUse(converter.toString(QVariant(text)).size());
}

} // namespace Vek
