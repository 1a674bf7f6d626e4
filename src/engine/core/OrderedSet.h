/*
 * Keeps unique values in a vector, so iteration follows insertion order and no hashing or ordering
 * of T is needed, just ==. Both filling constructors go through insert, so a repeated value keeps
 * its first place: {3, 1, 3} holds 3, 1.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace Engine {

// A small set that enumerates in insertion order. Lookups scan it.
template <class T>
class OrderedSet {
public:
    using value_type = T;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> values) {
        for (const T& value : values)
            insert(value);
    }
    explicit OrderedSet(const std::vector<T>& values) {
        for (const T& value : values)
            insert(value);
    }

    auto begin() const { return m_values.begin(); }
    auto end() const { return m_values.end(); }
    std::size_t size() const { return m_values.size(); }
    bool empty() const { return m_values.empty(); }
    bool contains(const T& value) const { return std::find(begin(), end(), value) != end(); }

    bool insert(T value) {
        if (contains(value))
            return false;
        m_values.push_back(std::move(value));
        return true;
    }
    // At most one element can match, because insert refuses duplicates. The later ones move up in
    // order.
    bool erase(const T& value) { return std::erase(m_values, value) > 0; }
    void clear() { m_values.clear(); }

private:
    std::vector<T> m_values;
};

} // namespace Engine
