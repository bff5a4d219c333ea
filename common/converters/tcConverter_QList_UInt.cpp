/*
 * Writes a list of unsigned integers as bracketed items and reads it back item by item, keeping
 * order and duplicates.
 */
#include "common/converters/tcConverter_QList_UInt.h"

#include "common/converters/tcUtilsConverter.h"

namespace Vek {

tcConverter_QList_UInt::tcConverter_QList_UInt()
{
    // Lets two variants with equal lists compare equal, which Qt does not do by itself for a
    // custom type.
    tcUtilsConverter::registerComparableType<QList<uint>>();
}

QString tcConverter_QList_UInt::toString(const QVariant& value) const
{
    QStringList items;
    for (uint number : tcUtilsConverter::valueOf<QList<uint>>(value))
        items.append(tcUtilsConverter::wrapValue(tcUtilsConverter::formatUnsigned(number)));
    return tcUtilsConverter::joinValueList(items);
}

QVariant tcConverter_QList_UInt::fromString(const QString& text) const
{
    QList<uint> list;
    for (const QString& item : tcUtilsConverter::splitValueList(text))
        list.append(tcUtilsConverter::parseUInt(tcUtilsConverter::unwrapValue(item)));
    return QVariant::fromValue(list);
}

QString tcConverter_QList_UInt::typeName() const
{
    // Qt's own name for the element type is uint, so the list type is spelled the same way.
    return QStringLiteral("QList<uint>");
}

} // namespace Vek
