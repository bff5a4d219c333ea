#pragma once

#include <QList>
#include <QMap>

namespace Vek {

// Ordered lists of values per key. Holds pointers without owning them.
template <class K, class V>
class tcMultiMapMod
{
public:
    virtual ~tcMultiMapMod() = default;

    QList<V> value(const K& key) const { return m_map.value(key); }
    QList<K> keys() const { return m_map.keys(); }
    bool contains(const K& key) const { return m_map.contains(key); }
    QList<V>& operator[](const K& key) { return m_map[key]; }

    // Appends to an empty list, otherwise replaces the last element.
    void insert(const K& key, const V& v)
    {
        QList<V>& list = m_map[key];
        if (list.isEmpty())
            list.append(v);
        else
            list.last() = v;
    }

    int remove(const K& key)
    {
        const int count = m_map.value(key).size();
        m_map.remove(key);
        return count;
    }

    V take(const K& key, int index)
    {
        auto it = m_map.find(key);
        if (it == m_map.end() || index < 0 || index >= it->size())
            return V();
        return it->takeAt(index);
    }

    void clear() { m_map.clear(); }

private:
    QMap<K, QList<V>> m_map;
};

} // namespace Vek
