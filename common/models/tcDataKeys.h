#pragma once

#include "common/models/tcData.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <type_traits>

namespace Vek {

// Default column of a key that stays absent until it is first set.
struct tcNoDefault
{
};

// Typed access to the keys of the data items. Item classes do not call it
// directly: they are declared from a key table with the macros below.
class tcDataKeys
{
public:
    // Setters take scalars and enumerations by value, the rest by reference.
    template <class T>
    using Param = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

    // The stored value as T, converted when it holds another type; T's empty
    // value when the key is absent or the value does not convert.
    template <class T>
    static T get(const tcData& item, const QString& key)
    {
        const QVariant stored = item.value(key);
        const int id = qMetaTypeId<T>();
        if (stored.userType() == id)
            return stored.value<T>();
        QVariant converted = stored;
        if (converted.isValid() && converted.convert(id))
            return converted.value<T>();
        return T();
    }

    // Stores the value under T's own meta type (never an enumeration as int).
    template <class T>
    static void set(tcData& item, const QString& key, Param<T> value)
    {
        item.setValue(key, QVariant::fromValue<T>(value));
    }

    // Declares the key unless the type name is null. Also makes two equal
    // values of T equal as variants, so that storing one does not notify.
    template <class T>
    static void declare(tcData& item, const QString& key, const char* typeName)
    {
        registerEquality<T>();
        if (typeName)
            item.declareValue(key, QString::fromLatin1(typeName));
    }

    template <class Setter, class T>
    static void applyDefault(Setter setter, const T& value)
    {
        setter(value);
    }
    template <class Setter>
    static void applyDefault(Setter, tcNoDefault)
    {
    }

    // Without a registered comparator Qt compares the bytes of a custom
    // value, so two equal addresses or vectors held apart would differ.
    template <class T>
    static void registerEquality()
    {
        if constexpr (!QMetaTypeId2<T>::IsBuiltIn) {
            static const bool registered =
                    QMetaType::hasRegisteredComparators<T>() || QMetaType::registerEqualsComparator<T>();
            Q_UNUSED(registered)
        }
    }
};

} // namespace Vek

// A key table is a macro of two row macros, one row per key:
//
//   GET_SET (Key, getter, setter, "type name", value type, default)
//   SET_ONLY(Key, none,   setter, "type name", value type, default)
//
// in the order in which the keys are declared and their defaults set. The
// key is the exact text under which the value is stored. TC_UNDECLARED in
// the type name column stores the key without a declared type (it is never
// written to a file); TC_NO_DEFAULT leaves the key absent until first set.
#define TC_UNDECLARED nullptr
#define TC_NO_DEFAULT Vek::tcNoDefault()

#define TC_DATA_GETTER(Key, getter, setter, typeName, Type, defaultValue) \
    Type getter() const { return Vek::tcDataKeys::get<Type>(*this, QStringLiteral(#Key)); }

#define TC_DATA_SETTER(Key, getter, setter, typeName, Type, defaultValue) \
    void setter(Vek::tcDataKeys::Param<Type> value) { Vek::tcDataKeys::set<Type>(*this, QStringLiteral(#Key), value); }

#define TC_DATA_GETTER_SETTER(...) TC_DATA_GETTER(__VA_ARGS__) TC_DATA_SETTER(__VA_ARGS__)

#define TC_DATA_DECLARE(Key, getter, setter, typeName, Type, defaultValue) \
    Vek::tcDataKeys::declare<Type>(*this, QStringLiteral(#Key), typeName);

#define TC_DATA_DEFAULT(Key, getter, setter, typeName, Type, defaultValue) \
    Vek::tcDataKeys::applyDefault([this](const auto& value) { setter(value); }, defaultValue);

// In the public part of an item class: the getters and setters of the table.
#define TC_DATA_ACCESSORS(KEYS) KEYS(TC_DATA_GETTER_SETTER, TC_DATA_SETTER)

// In an item constructor: declares every key, then sets every default
// through the item's own setter.
#define TC_DATA_CONSTRUCT(KEYS)                 \
    KEYS(TC_DATA_DECLARE, TC_DATA_DECLARE)      \
    KEYS(TC_DATA_DEFAULT, TC_DATA_DEFAULT)
