#pragma once

#include <QMap>

#include <initializer_list>
#include <utility>

namespace Vek {

// QMap with a virtual destructor, used for the static lookup tables.
// QMap's value(key, default) and key(value, default) are the two lookups.
template <class K, class V>
class tcMap : public QMap<K, V>
{
public:
    tcMap() = default;
    tcMap(std::initializer_list<std::pair<K, V>> list) : QMap<K, V>(list) {}
    virtual ~tcMap() = default;
};

} // namespace Vek
