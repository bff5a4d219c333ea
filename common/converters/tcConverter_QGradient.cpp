/*
 * Writes a gradient as a list: type name, geometry, colour stops, spread. The geometry differs by
 * type, so the reader first decodes the type and then takes the other fields by position. Points,
 * stops and spread are delegated to their own converters, with points and stops wrapped as single
 * list items. Writer and reader must be changed together, because nothing but the order identifies
 * a field.
 */
#include "common/converters/tcConverter_QGradient.h"

#include "common/converters/tcConverter_QGradientStops.h"
#include "common/converters/tcConverter_QGradient_Spread.h"
#include "common/converters/tcConverter_QGradient_Type.h"
#include "common/converters/tcConverter_QPointF.h"
#include "common/converters/tcUtilsConverter.h"

namespace Vek {

namespace {

// The gradient seen as its own type. The kinds add no data to QGradient, so
// copying the base part carries everything over without a downcast.
template <class Kind>
Kind asKind(const QGradient& gradient)
{
    // Kind must match gradient.type(), because the assignment also overwrites the type and the
    // geometry accessors expect their own. The callers ensure this by calling it inside the
    // matching switch case.
    Kind kind;
    static_cast<QGradient&>(kind) = gradient;
    return kind;
}

QString pointText(const QPointF& point)
{
    return tcUtilsConverter::wrapValue(tcConverter_QPointF::toText(point));
}

QPointF pointOf(const QStringList& items, int index)
{
    return tcConverter_QPointF::fromText(tcUtilsConverter::unwrapValue(tcUtilsConverter::item(items, index)));
}

QGradientStops stopsOf(const QStringList& items, int index)
{
    return tcConverter_QGradientStops::fromText(tcUtilsConverter::unwrapValue(tcUtilsConverter::item(items, index)));
}

QGradient::Spread spreadOf(const QStringList& items, int index)
{
    return static_cast<QGradient::Spread>(tcConverter_QGradient_Spread::valueOf(tcUtilsConverter::item(items, index)));
}

} // namespace

tcConverter_QGradient::tcConverter_QGradient()
{
    tcUtilsConverter::registerComparableType<QGradient>();
}

QGradient tcConverter_QGradient::noGradient()
{
    // QGradient's own default constructor leaves the spread uninitialised,
    // and copying such a gradient reads it.
    QGradient gradient;
    gradient.setSpread(QGradient::PadSpread);
    return gradient;
}

QString tcConverter_QGradient::toText(const QGradient& gradient)
{
    QStringList fields{tcConverter_QGradient_Type::nameOf(gradient.type())};
    switch (gradient.type()) {
    case QGradient::LinearGradient: {
        const QLinearGradient linear = asKind<QLinearGradient>(gradient);
        fields << pointText(linear.start()) << pointText(linear.finalStop());
        break;
    }
    case QGradient::RadialGradient: {
        const QRadialGradient radial = asKind<QRadialGradient>(gradient);
        // The extra radius and focal point make six fields here against five for a linear
        // gradient, which moves the stops to index 4 and the spread to index 5.
        fields << pointText(radial.center()) << tcUtilsConverter::formatDouble(radial.radius())
               << pointText(radial.focalPoint());
        break;
    }
    case QGradient::ConicalGradient: {
        const QConicalGradient conical = asKind<QConicalGradient>(gradient);
        fields << pointText(conical.center()) << tcUtilsConverter::formatDouble(conical.angle());
        break;
    }
    default:
        // Discards the type name already collected, so a gradient of no drawable type is written
        // as empty text, not as a lone name.
        return QString();
    }
    fields << tcUtilsConverter::wrapValue(tcConverter_QGradientStops::toText(gradient.stops()))
           << tcConverter_QGradient_Spread::nameOf(gradient.spread());
    return tcUtilsConverter::joinValueList(fields);
}

QGradient tcConverter_QGradient::fromText(const QString& text)
{
    const QStringList items = tcUtilsConverter::splitValueList(text);
    switch (tcConverter_QGradient_Type::valueOf(tcUtilsConverter::item(items, 0))) {
    case QGradient::LinearGradient: {
        QLinearGradient linear;
        // The text has no field for the coordinate mode, so each kind sets it on reading. In this
        // mode coordinates are fractions of the painted object: 0,0 is its top left corner and 1,1
        // its bottom right.
        linear.setCoordinateMode(QGradient::ObjectBoundingMode);
        linear.setStart(pointOf(items, 1));
        linear.setFinalStop(pointOf(items, 2));
        linear.setStops(stopsOf(items, 3));
        linear.setSpread(spreadOf(items, 4));
        // Returning the kind as a plain QGradient slices it, which is harmless because type and
        // geometry live in the base class.
        return linear;
    }
    case QGradient::RadialGradient: {
        QRadialGradient radial;
        radial.setCoordinateMode(QGradient::ObjectBoundingMode);
        radial.setCenter(pointOf(items, 1));
        radial.setRadius(tcUtilsConverter::parseDouble(tcUtilsConverter::item(items, 2)));
        radial.setFocalPoint(pointOf(items, 3));
        radial.setStops(stopsOf(items, 4));
        radial.setSpread(spreadOf(items, 5));
        return radial;
    }
    case QGradient::ConicalGradient: {
        QConicalGradient conical;
        conical.setCoordinateMode(QGradient::ObjectBoundingMode);
        conical.setCenter(pointOf(items, 1));
        conical.setAngle(tcUtilsConverter::parseDouble(tcUtilsConverter::item(items, 2)));
        conical.setStops(stopsOf(items, 3));
        conical.setSpread(spreadOf(items, 4));
        return conical;
    }
    default:
        return noGradient();
    }
}

QString tcConverter_QGradient::toString(const QVariant& value) const
{
    // The fallback is passed explicitly so that a default-constructed QGradient, with its unset
    // spread, is not needed; noGradient() itself is written as empty text.
    return toText(tcUtilsConverter::valueOf<QGradient>(value, noGradient()));
}

QVariant tcConverter_QGradient::fromString(const QString& text) const
{
    // QGradient has no QVariant conversion of its own, unlike QBrush or QColor, so the variant has
    // to be built with fromValue.
    return QVariant::fromValue(fromText(text));
}

QString tcConverter_QGradient::typeName() const
{
    return QStringLiteral("QGradient");
}

} // namespace Vek
