/*
 * Names the two values of Qt::SortOrder and reads them back through a shared static table.
 * Anything unmatched counts as 0, Qt::AscendingOrder, whether it arrives as a variant or as text.
 */
#include "common/converters/tcConverter_Qt_SortOrder.h"

#include "common/converters/tcUtilsConverter.h"

namespace Vek {

namespace {

const tcMap<Qt::SortOrder, QString>& names()
{
    static const tcMap<Qt::SortOrder, QString> table{
        {Qt::AscendingOrder, QStringLiteral("AscendingOrder")},
        {Qt::DescendingOrder, QStringLiteral("DescendingOrder")},
    };
    return table;
}

} // namespace

tcConverter_Qt_SortOrder::tcConverter_Qt_SortOrder()
{
    qRegisterMetaType<Qt::SortOrder>();
}

QString tcConverter_Qt_SortOrder::nameOf(int order)
{
    return tcUtilsConverter::tableName(names(), order, 0);
}

int tcConverter_Qt_SortOrder::valueOf(const QString& name)
{
    return tcUtilsConverter::tableValue(names(), name, 0);
}

QString tcConverter_Qt_SortOrder::toString(const QVariant& value) const
{
    return nameOf(tcUtilsConverter::enumValue(value, qMetaTypeId<Qt::SortOrder>()));
}

QVariant tcConverter_Qt_SortOrder::fromString(const QString& text) const
{
    // "DescendingOrder" gives 1; an empty or unknown text gives 0, so the result holds a valid
    // enumerator either way.
    return QVariant::fromValue(static_cast<Qt::SortOrder>(valueOf(text)));
}

QString tcConverter_Qt_SortOrder::typeName() const
{
    return QStringLiteral("Qt::SortOrder");
}

} // namespace Vek
