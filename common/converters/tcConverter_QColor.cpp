/*
 * Converts colours in the model they are stored in, without going through RGB. RGB colours become
 * four integers; HSV and HSL colours become four floating-point numbers and the model's name as a
 * fifth field. That fifth field is what the reader uses to choose the model. Other models are
 * logged and give empty text when written and an invalid colour when read.
 */
#include "common/converters/tcConverter_QColor.h"

#include "common/converters/tcUtilsConverter.h"
#include "common/utils/tcLog.h"

namespace Vek {

namespace {

// Serves both directions: the writer looks up the name, the reader the model. Cmyk and Invalid are
// listed too, so their names are recognised and then end in the reader's default branch instead of
// being taken for RGB.
const tcMap<QColor::Spec, QString>& specNames()
{
    static const tcMap<QColor::Spec, QString> names{
        {QColor::Invalid, QStringLiteral("Invalid")},
        {QColor::Rgb, QStringLiteral("Rgb")},
        {QColor::Hsv, QStringLiteral("Hsv")},
        {QColor::Cmyk, QStringLiteral("Cmyk")},
        {QColor::Hsl, QStringLiteral("Hsl")},
    };
    return names;
}

// The five fields of the floating-point forms: four components and the colour model.
QString floatingText(double first, double second, double third, double alpha, QColor::Spec spec)
{
    return QStringList{tcUtilsConverter::formatDouble(first), tcUtilsConverter::formatDouble(second),
                       tcUtilsConverter::formatDouble(third), tcUtilsConverter::formatDouble(alpha),
                       tcUtilsConverter::tableName(specNames(), spec, QColor::Rgb)}
        .join(QLatin1Char(','));
}

} // namespace

QString tcConverter_QColor::toText(const QColor& color)
{
    switch (color.spec()) {
    case QColor::Rgb:
        return QStringList{tcUtilsConverter::formatInteger(color.red()), tcUtilsConverter::formatInteger(color.green()),
                           tcUtilsConverter::formatInteger(color.blue()), tcUtilsConverter::formatInteger(color.alpha())}
            .join(QLatin1Char(','));
    case QColor::Hsv:
        // For a colour without hue, such as grey, Qt reports the hue as -1. setHsvF and setHslF
        // accept that value, so it can be read back.
        return floatingText(color.hsvHueF(), color.hsvSaturationF(), color.valueF(), color.alphaF(), QColor::Hsv);
    case QColor::Hsl:
        return floatingText(color.hslHueF(), color.hslSaturationF(), color.lightnessF(), color.alphaF(), QColor::Hsl);
    default:
        TC_DEBUG("converter") << "Color spec not supported:" << int(color.spec());
        return QString();
    }
}

QColor tcConverter_QColor::fromText(const QString& text)
{
    const QStringList parts = tcUtilsConverter::splitPlain(text);
    int spec = QColor::Rgb;
    // Four fields mean RGB: opaque red is written as "255,0,0,255" and keeps the default. Only a
    // fifth field can change the model, and fields after it are ignored.
    if (parts.size() > 4)
        spec = tcUtilsConverter::tableValue(specNames(), parts.at(4), QColor::Rgb);

    // Starts out invalid and stays so unless one of the setters below accepts its components;
    // callers see bad input as an invalid colour, not as an error.
    QColor color;
    switch (spec) {
    case QColor::Rgb:
        // Qt refuses components outside 0 to 255 and leaves the colour invalid.
        color.setRgb(tcUtilsConverter::parseInt(tcUtilsConverter::item(parts, 0)),
                     tcUtilsConverter::parseInt(tcUtilsConverter::item(parts, 1)),
                     tcUtilsConverter::parseInt(tcUtilsConverter::item(parts, 2)),
                     tcUtilsConverter::parseInt(tcUtilsConverter::item(parts, 3)));
        break;
    case QColor::Hsv:
    case QColor::Hsl: {
        double components[4];
        for (int i = 0; i < 4; ++i) {
            // All four components are checked before any is used, so one infinite or NaN field
            // rejects the whole colour.
            components[i] = tcUtilsConverter::parseDouble(tcUtilsConverter::item(parts, i));
            // Qt's range check lets NaN through into its integer rounding.
            if (!std::isfinite(components[i]))
                return color;
        }
        if (spec == QColor::Hsv)
            color.setHsvF(components[0], components[1], components[2], components[3]);
        else
            color.setHslF(components[0], components[1], components[2], components[3]);
        break;
    }
    default:
        TC_DEBUG("converter") << "Color spec not supported:" << spec;
        break;
    }
    return color;
}

QString tcConverter_QColor::toString(const QVariant& value) const
{
    return toText(tcUtilsConverter::valueOf<QColor>(value));
}

QVariant tcConverter_QColor::fromString(const QString& text) const
{
    return QVariant(fromText(text));
}

QString tcConverter_QColor::typeName() const
{
    return QStringLiteral("QColor");
}

} // namespace Vek
