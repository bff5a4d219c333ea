#pragma once

#include "common/utils/tcMap.h"

#include <QMetaEnum>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <limits>
#include <type_traits>

namespace Vek {

// Text building blocks shared by the converters: number formats, quoting,
// the nesting of composite texts, name tables and the reading of variants.
class tcUtilsConverter
{
public:
    // Decimal, no grouping, a minus sign only for negative values.
    static QString formatInteger(qlonglong value);
    static QString formatUnsigned(qulonglong value);
    // Fixed notation with six decimals in the C locale: 0.5 gives "0.500000".
    static QString formatDouble(double value);

    // Whole-text C-locale parses; 0 when the text is not such a number or
    // does not fit the type.
    static int parseInt(const QString& text);
    static uint parseUInt(const QString& text);
    static qlonglong parseLongLong(const QString& text);
    static double parseDouble(const QString& text);
    // Parsed as a double, then narrowed; 0 beyond the range of a float.
    static float parseFloat(const QString& text);

    // A double narrowed to float; false (and 0) for a finite value beyond
    // the float range, where a plain cast would be undefined.
    static bool narrowToFloat(double value, float* result);
    // A double rounded half up to int; false (and 0) when it is not finite
    // or does not fit.
    static bool roundToInt(double value, int* result);

    // The text between apostrophes, nothing escaped.
    static QString quote(const QString& text);
    // Drops one leading and one trailing quote character (apostrophe or
    // double quote), each end on its own.
    static QString unquote(const QString& text);

    // "(text)".
    static QString wrapValue(const QString& text);
    // Drops one outer pair of parentheses; the empty text gives "()".
    static QString unwrapValue(const QString& text);
    static QString joinValueList(const QStringList& items);
    // Splits at the commas that are neither inside parentheses nor inside
    // double quotes; items are kept verbatim. The empty text gives no items.
    static QStringList splitValueList(const QString& text);
    // Splits at every comma, empty parts kept.
    static QStringList splitPlain(const QString& text);
    // The item at a zero-based index, or the empty text past the end.
    static QString item(const QStringList& items, int index);

    // Enumeration names of a fixed table: the name of the value, else the
    // name of the fallback value; the value of the name, else the fallback.
    // Values stay int so that no value outside an enumeration is ever cast
    // to the enumeration type.
    template <class E>
    static QString tableName(const tcMap<E, QString>& table, int value, int fallback)
    {
        QString fallbackName;
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            if (int(it.key()) == value)
                return it.value();
            if (int(it.key()) == fallback)
                fallbackName = it.value();
        }
        return fallbackName;
    }
    template <class E>
    static int tableValue(const tcMap<E, QString>& table, const QString& name, int fallback)
    {
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            if (it.value() == name)
                return int(it.key());
        }
        return fallback;
    }

    // Enumerator keys of Qt's meta-object system: the key of a value (empty
    // when it has none) and the value of one key (0 when it is no key).
    static QString metaKey(const QMetaEnum& meta, int value);
    static int metaValue(const QMetaEnum& meta, const QString& key);

    // The number held by a variant of an enumeration type, or of another type
    // converted to it; 0 when the conversion fails.
    static int enumValue(const QVariant& value, int enumTypeId);

    // The value of a variant as T: the held value when the variant is a T,
    // else QVariant's own conversion, else the empty value. Numbers that do
    // not fit an integer or float target count as a failed conversion.
    template <class T>
    static T valueOf(const QVariant& value, const T& empty = T())
    {
        const int typeId = qMetaTypeId<T>();
        if (value.userType() == typeId)
            return value.value<T>();
        if constexpr ((std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_same_v<T, float>) {
            if (numberKind(value.userType()) != NumberKind::None) {
                T result{};
                return numberAs(value, &result) ? result : empty;
            }
        }
        QVariant converted(value);
        if (converted.convert(typeId))
            return converted.value<T>();
        return empty;
    }

    // Registers T with the meta-type system under its declared name, with
    // its equality so that equal values held in variants compare equal.
    // Idempotent.
    template <class T>
    static int registerComparableType()
    {
        static const int typeId = [] {
            const int id = qRegisterMetaType<T>();
            if (!QMetaType::hasRegisteredComparators(id))
                QMetaType::registerEqualsComparator<T>();
            return id;
        }();
        return typeId;
    }

private:
    enum class NumberKind { None, Signed, Unsigned, Floating };
    static NumberKind numberKind(int typeId);

    // Qt itself rounds floating values to integers, which is undefined for
    // values out of range; these conversions check the range first.
    template <class T>
    static bool numberAs(const QVariant& value, T* result)
    {
        using Limits = std::numeric_limits<T>;
        switch (numberKind(value.userType())) {
        case NumberKind::Signed: {
            const qlonglong number = value.toLongLong();
            if constexpr (std::is_same_v<T, float>) {
                *result = float(number);
                return true;
            } else if constexpr (std::is_signed_v<T>) {
                if (number < qlonglong(Limits::min()) || number > qlonglong(Limits::max()))
                    return false;
            } else {
                if (number < 0 || qulonglong(number) > qulonglong(Limits::max()))
                    return false;
            }
            *result = T(number);
            return true;
        }
        case NumberKind::Unsigned: {
            const qulonglong number = value.toULongLong();
            if constexpr (!std::is_same_v<T, float>) {
                if (number > qulonglong(Limits::max()))
                    return false;
            }
            *result = T(number);
            return true;
        }
        case NumberKind::Floating: {
            const double number = value.toDouble();
            if constexpr (std::is_same_v<T, float>) {
                return narrowToFloat(number, result);
            } else {
                if (!std::isfinite(number))
                    return false;
                // Half up, as Qt rounds.
                const double rounded = std::floor(number + 0.5);
                if (rounded < double(Limits::min()) || rounded >= std::ldexp(1.0, Limits::digits))
                    return false;
                *result = T(rounded);
                return true;
            }
        }
        case NumberKind::None:
            break;
        }
        return false;
    }
};

} // namespace Vek
