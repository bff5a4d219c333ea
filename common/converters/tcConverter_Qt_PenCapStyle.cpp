/*
 * Writes and reads Qt::PenCapStyle by enumerator name, with one static table serving both
 * directions. Numbers and names outside the table fall back to 0, which is Qt::FlatCap.
 */
#include "common/converters/tcConverter_Qt_PenCapStyle.h"

#include "common/converters/tcUtilsConverter.h"

namespace Vek {

namespace {

const tcMap<Qt::PenCapStyle, QString>& names()
{
    static const tcMap<Qt::PenCapStyle, QString> table{
        {Qt::FlatCap, QStringLiteral("FlatCap")},
        {Qt::SquareCap, QStringLiteral("SquareCap")},
        {Qt::RoundCap, QStringLiteral("RoundCap")},
        {Qt::MPenCapStyle, QStringLiteral("MPenCapStyle")},
    };
    return table;
}

} // namespace

tcConverter_Qt_PenCapStyle::tcConverter_Qt_PenCapStyle()
{
    qRegisterMetaType<Qt::PenCapStyle>();
}

QString tcConverter_Qt_PenCapStyle::nameOf(int style)
{
    // 0x20 is found as "RoundCap"; 5 matches no key, so the search ends with the name remembered
    // for 0, "FlatCap".
    return tcUtilsConverter::tableName(names(), style, 0);
}

int tcConverter_Qt_PenCapStyle::valueOf(const QString& name)
{
    return tcUtilsConverter::tableValue(names(), name, 0);
}

QString tcConverter_Qt_PenCapStyle::toString(const QVariant& value) const
{
    return nameOf(tcUtilsConverter::enumValue(value, qMetaTypeId<Qt::PenCapStyle>()));
}

QVariant tcConverter_Qt_PenCapStyle::fromString(const QString& text) const
{
    return QVariant::fromValue(static_cast<Qt::PenCapStyle>(valueOf(text)));
}

QString tcConverter_Qt_PenCapStyle::typeName() const
{
    // tcTrackerConverter files a converter under this text, so callers must look it up by exactly
    // this spelling.
    return QStringLiteral("Qt::PenCapStyle");
}

} // namespace Vek
