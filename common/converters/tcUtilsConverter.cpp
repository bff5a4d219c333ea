/*
 * Supplies the stateless helpers from which converters build and read text. Composite texts are
 * joined with commas and wrapped in parentheses, then unwrapped and split again level by level.
 * Scalar parses and variant reads report no error but fall back to 0, so a caller cannot tell a
 * bad input from a real zero. Numbers held in variants are sorted by numberKind first, which lets
 * numberAs check the range before it casts.
 */
#include "common/converters/tcUtilsConverter.h"

namespace Vek {

QString tcUtilsConverter::formatInteger(qlonglong value)
{
    return QString::number(value);
}

QString tcUtilsConverter::formatUnsigned(qulonglong value)
{
    return QString::number(value);
}

QString tcUtilsConverter::formatDouble(double value)
{
    // Smaller fractions are lost: 0.0000001 gives "0.000000" and reads back as 0.
    return QString::number(value, 'f', 6);
}

int tcUtilsConverter::parseInt(const QString& text)
{
    bool ok = false;
    // Base 10 is fixed, so "010" gives 10 and "0x10" fails and gives 0.
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

uint tcUtilsConverter::parseUInt(const QString& text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok, 10);
    return ok ? value : 0;
}

qlonglong tcUtilsConverter::parseLongLong(const QString& text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    return ok ? value : 0;
}

double tcUtilsConverter::parseDouble(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

float tcUtilsConverter::parseFloat(const QString& text)
{
    float value = 0.0f;
    // "1e39" is a valid double but exceeds the float range of about 3.4e38, so it gives 0.
    return narrowToFloat(parseDouble(text), &value) ? value : 0.0f;
}

bool tcUtilsConverter::narrowToFloat(double value, float* result)
{
    // Infinities and NaN narrow as they are; only finite values beyond the
    // float range have no float.
    if (std::isfinite(value) && std::fabs(value) > double(std::numeric_limits<float>::max())) {
        *result = 0.0f;
        return false;
    }
    *result = float(value);
    return true;
}

bool tcUtilsConverter::roundToInt(double value, int* result)
{
    *result = 0;
    // Uses the floating branch of numberAs, which adds 0.5 and takes the floor: 2.5 gives 3 and
    // -2.5 gives -2. That branch leaves the result untouched on failure, hence the 0 stored
    // beforehand.
    return numberAs(QVariant(value), result);
}

QString tcUtilsConverter::quote(const QString& text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QString tcUtilsConverter::unquote(const QString& text)
{
    const auto isQuote = [](QChar c) { return c == QLatin1Char('\'') || c == QLatin1Char('"'); };
    QString result = text;
    if (!result.isEmpty() && isQuote(result.front()))
        result.remove(0, 1);
    // Emptiness is tested again because a text of one quote character is already empty here, and
    // back() needs a character.
    if (!result.isEmpty() && isQuote(result.back()))
        result.chop(1);
    return result;
}

QString tcUtilsConverter::wrapValue(const QString& text)
{
    return QStringLiteral("(%1)").arg(text);
}

QString tcUtilsConverter::unwrapValue(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("()");
    // Only the outermost pair goes: "((1,2),3)" gives "(1,2),3", which splitValueList then cuts
    // into "(1,2)" and "3".
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')')))
        return text.mid(1, text.size() - 2);
    return text;
}

QString tcUtilsConverter::joinValueList(const QStringList& items)
{
    return items.join(QLatin1Char(','));
}

QStringList tcUtilsConverter::splitValueList(const QString& text)
{
    QStringList items;
    if (text.isEmpty())
        return items;
    int depth = 0;
    bool quoted = false;
    bool escaped = false;
    int start = 0;
    for (int p = 0; p < text.size(); ++p) {
        const QChar c = text.at(p);
        if (c == QLatin1Char('"')) {
            if (!escaped)
                quoted = !quoted;
        } else if (!quoted && c == QLatin1Char('(')) {
            ++depth;
        } else if (!quoted && c == QLatin1Char(')')) {
            --depth;
        } else if (!quoted && depth == 0 && c == QLatin1Char(',')) {
            // Reached only at the top level: a,(b,c),"d,e" is cut at two commas into a, (b,c) and
            // "d,e", with the parentheses and quotes kept.
            items.append(text.mid(start, p - start));
            start = p + 1;
        }
        // A backslash escapes only a following double quote.
        escaped = c == QLatin1Char('\\');
    }
    // The rest after the last comma is an item even when empty, so "a," gives "a" and "".
    items.append(text.mid(start));
    return items;
}

QStringList tcUtilsConverter::splitPlain(const QString& text)
{
    // The empty text gives one empty item here, whereas splitValueList gives none.
    return text.split(QLatin1Char(','), Qt::KeepEmptyParts);
}

QString tcUtilsConverter::item(const QStringList& items, int index)
{
    return items.value(index);
}

QString tcUtilsConverter::metaKey(const QMetaEnum& meta, int value)
{
    // valueToKey returns null for a value without a key, and fromLatin1 turns that into a null
    // string.
    return QString::fromLatin1(meta.valueToKey(value));
}

int tcUtilsConverter::metaValue(const QMetaEnum& meta, const QString& key)
{
    // One key only: these enumerations are no flags, and a combination of
    // keys would give a value that has no key of its own.
    bool ok = false;
    const int value = meta.keyToValue(key.toLatin1().constData(), &ok);
    return ok ? value : 0;
}

int tcUtilsConverter::enumValue(const QVariant& value, int enumTypeId)
{
    // Read as int throughout: a held number need not be an enumerator.
    if (value.userType() == enumTypeId)
        return value.toInt();
    // Numbers skip QVariant's own conversion so that one too large for int gives 0 instead of
    // being cut down to some other value.
    if (numberKind(value.userType()) != NumberKind::None) {
        int result = 0;
        return numberAs(value, &result) ? result : 0;
    }
    // convert changes the variant in place, so it works on a copy.
    QVariant converted(value);
    if (converted.convert(enumTypeId))
        return converted.toInt();
    return 0;
}

tcUtilsConverter::NumberKind tcUtilsConverter::numberKind(int typeId)
{
    // The kind selects how numberAs reads the variant: through qlonglong, qulonglong or double. A
    // type not listed here gets no range check and is left to QVariant's conversion.
    switch (typeId) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::Char:
        return NumberKind::Signed;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return NumberKind::Unsigned;
    case QMetaType::Double:
    case QMetaType::Float:
        return NumberKind::Floating;
    default:
        return NumberKind::None;
    }
}

} // namespace Vek
