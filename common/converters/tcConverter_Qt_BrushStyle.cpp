/*
 * Converts Qt::BrushStyle variants to short names and back through one constant table. Going out,
 * the variant is read as an int and that number is looked up; coming in, the name is looked up and
 * its number cast to the enumeration. Whatever the table lacks becomes 0, Qt::NoBrush, in both
 * directions, so neither direction reports a failure.
 */
#include "common/converters/tcConverter_Qt_BrushStyle.h"

#include "common/converters/tcUtilsConverter.h"

namespace Vek {

namespace {

const tcMap<Qt::BrushStyle, QString>& names()
{
    // Built on the first call and shared by both lookups, so an entry added here is written and
    // read alike.
    static const tcMap<Qt::BrushStyle, QString> table{
        // Shorter than the enumerator names: "Solid", not SolidPattern.
        {Qt::NoBrush, QStringLiteral("NoBrush")},
        {Qt::SolidPattern, QStringLiteral("Solid")},
        {Qt::Dense1Pattern, QStringLiteral("Dense1")},
        {Qt::Dense2Pattern, QStringLiteral("Dense2")},
        {Qt::Dense3Pattern, QStringLiteral("Dense3")},
        {Qt::Dense4Pattern, QStringLiteral("Dense4")},
        {Qt::Dense5Pattern, QStringLiteral("Dense5")},
        {Qt::Dense6Pattern, QStringLiteral("Dense6")},
        {Qt::Dense7Pattern, QStringLiteral("Dense7")},
        {Qt::HorPattern, QStringLiteral("Hor")},
        {Qt::VerPattern, QStringLiteral("Ver")},
        {Qt::CrossPattern, QStringLiteral("Cross")},
        {Qt::BDiagPattern, QStringLiteral("BDiag")},
        {Qt::FDiagPattern, QStringLiteral("FDiag")},
        {Qt::DiagCrossPattern, QStringLiteral("DiagCross")},
        {Qt::LinearGradientPattern, QStringLiteral("LinearGradient")},
        {Qt::RadialGradientPattern, QStringLiteral("RadialGradient")},
        {Qt::ConicalGradientPattern, QStringLiteral("ConicalGradient")},
        {Qt::TexturePattern, QStringLiteral("Texture")},
    };
    return table;
}

} // namespace

tcConverter_Qt_BrushStyle::tcConverter_Qt_BrushStyle()
{
    qRegisterMetaType<Qt::BrushStyle>();
}

QString tcConverter_Qt_BrushStyle::nameOf(int style)
{
    return tcUtilsConverter::tableName(names(), style, 0);
}

int tcConverter_Qt_BrushStyle::valueOf(const QString& name)
{
    // "Solid" gives 1, while the full enumerator name "SolidPattern" is no entry and gives 0.
    return tcUtilsConverter::tableValue(names(), name, 0);
}

QString tcConverter_Qt_BrushStyle::toString(const QVariant& value) const
{
    return nameOf(tcUtilsConverter::enumValue(value, qMetaTypeId<Qt::BrushStyle>()));
}

QVariant tcConverter_Qt_BrushStyle::fromString(const QString& text) const
{
    // The cast stays inside the enumeration because valueOf returns a key of the table or 0,
    // itself a key.
    return QVariant::fromValue(static_cast<Qt::BrushStyle>(valueOf(text)));
}

QString tcConverter_Qt_BrushStyle::typeName() const
{
    return QStringLiteral("Qt::BrushStyle");
}

} // namespace Vek
