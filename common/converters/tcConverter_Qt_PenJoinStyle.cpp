/*
 * Maps Qt::PenJoinStyle to enumerator names and back over a single static table. Both directions
 * pass through plain ints and settle on 0, Qt::MiterJoin, when nothing matches.
 */
#include "common/converters/tcConverter_Qt_PenJoinStyle.h"

#include "common/converters/tcUtilsConverter.h"

namespace Vek {

namespace {

const tcMap<Qt::PenJoinStyle, QString>& names()
{
    static const tcMap<Qt::PenJoinStyle, QString> table{
        {Qt::MiterJoin, QStringLiteral("MiterJoin")},
        {Qt::BevelJoin, QStringLiteral("BevelJoin")},
        {Qt::RoundJoin, QStringLiteral("RoundJoin")},
        {Qt::SvgMiterJoin, QStringLiteral("SvgMiterJoin")},
        {Qt::MPenJoinStyle, QStringLiteral("MPenJoinStyle")},
    };
    return table;
}

} // namespace

tcConverter_Qt_PenJoinStyle::tcConverter_Qt_PenJoinStyle()
{
    qRegisterMetaType<Qt::PenJoinStyle>();
}

QString tcConverter_Qt_PenJoinStyle::nameOf(int style)
{
    return tcUtilsConverter::tableName(names(), style, 0);
}

int tcConverter_Qt_PenJoinStyle::valueOf(const QString& name)
{
    // Names are compared exactly, case included: "RoundJoin" gives 0x80, but "roundjoin" gives 0
    // and so reads as MiterJoin.
    return tcUtilsConverter::tableValue(names(), name, 0);
}

QString tcConverter_Qt_PenJoinStyle::toString(const QVariant& value) const
{
    // A plain int variant works as well as a held enumerator: 64 is 0x40 and gives "BevelJoin".
    return nameOf(tcUtilsConverter::enumValue(value, qMetaTypeId<Qt::PenJoinStyle>()));
}

QVariant tcConverter_Qt_PenJoinStyle::fromString(const QString& text) const
{
    return QVariant::fromValue(static_cast<Qt::PenJoinStyle>(valueOf(text)));
}

QString tcConverter_Qt_PenJoinStyle::typeName() const
{
    return QStringLiteral("Qt::PenJoinStyle");
}

} // namespace Vek
