/*
 * Translates Qt::PenStyle to and from enumerator names by searching one static table, by number
 * for writing and by name for reading. An unknown number or name ends as 0, Qt::NoPen, so a
 * misspelt style reads as no line at all.
 */
#include "common/converters/tcConverter_Qt_PenStyle.h"

#include "common/converters/tcUtilsConverter.h"

namespace Vek {

namespace {

const tcMap<Qt::PenStyle, QString>& names()
{
    static const tcMap<Qt::PenStyle, QString> table{
        {Qt::NoPen, QStringLiteral("NoPen")},
        {Qt::SolidLine, QStringLiteral("SolidLine")},
        {Qt::DashLine, QStringLiteral("DashLine")},
        {Qt::DotLine, QStringLiteral("DotLine")},
        {Qt::DashDotLine, QStringLiteral("DashDotLine")},
        {Qt::DashDotDotLine, QStringLiteral("DashDotDotLine")},
        {Qt::CustomDashLine, QStringLiteral("CustomDashLine")},
    };
    return table;
}

} // namespace

tcConverter_Qt_PenStyle::tcConverter_Qt_PenStyle()
{
    // Registers the enumeration under its declared name, so that QMetaType can find it by the text
    // typeName() returns.
    qRegisterMetaType<Qt::PenStyle>();
}

QString tcConverter_Qt_PenStyle::nameOf(int style)
{
    return tcUtilsConverter::tableName(names(), style, 0);
}

int tcConverter_Qt_PenStyle::valueOf(const QString& name)
{
    return tcUtilsConverter::tableValue(names(), name, 0);
}

QString tcConverter_Qt_PenStyle::toString(const QVariant& value) const
{
    // Floating numbers are rounded before the lookup: a double of 1.6 becomes 2 and gives
    // "DashLine".
    return nameOf(tcUtilsConverter::enumValue(value, qMetaTypeId<Qt::PenStyle>()));
}

QVariant tcConverter_Qt_PenStyle::fromString(const QString& text) const
{
    return QVariant::fromValue(static_cast<Qt::PenStyle>(valueOf(text)));
}

QString tcConverter_Qt_PenStyle::typeName() const
{
    return QStringLiteral("Qt::PenStyle");
}

} // namespace Vek
