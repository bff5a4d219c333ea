/*
 * Joins strings into one quoted text and splits it again, with empty text kept for the empty list.
 */
#include "common/converters/tcConverter_QStringList.h"

#include "common/converters/tcUtilsConverter.h"

namespace Vek {

namespace {
// Closing apostrophe, comma and opening apostrophe in one: joining a and b gives a','b, and the
// outer quotes make 'a','b'.
const QString s_separator = QStringLiteral("','");
} // namespace

QString tcConverter_QStringList::toString(const QVariant& value) const
{
    const QStringList list = tcUtilsConverter::valueOf<QStringList>(value);
    if (list.isEmpty())
        return QString();
    return tcUtilsConverter::quote(list.join(s_separator));
}

QVariant tcConverter_QStringList::fromString(const QString& text) const
{
    if (text.isEmpty())
        return QVariant(QStringList());
    // The outer two characters are dropped whatever they are.
    const QString inner = text.size() > 2 ? text.mid(1, text.size() - 2) : QString();
    // Keeping empty parts lets '' read back as a list with one empty string.
    return QVariant(inner.split(s_separator, Qt::KeepEmptyParts));
}

QString tcConverter_QStringList::typeName() const
{
    return QStringLiteral("QStringList");
}

} // namespace Vek
