#pragma once

#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

// A map that enumerates in insertion order. Lookups take constant time and erasing takes linear time; as with a vector,
// any insertion or erasure invalidates iterators and references.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    bool contains(const Key& key) const { return indexOf(key) < size(); }

    // The value, or null.
    const Value* find(const Key& key) const {
        const std::size_t index = indexOf(key);
        return index < size() ? &m_entries[index].second : nullptr;
    }
    Value* find(const Key& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }

    const Value& at(const Key& key) const { return m_entries.at(indexOf(key)).second; }
    Value& at(const Key& key) { return m_entries.at(indexOf(key)).second; }

    Value& operator[](const Key& key) {
        Value* value = find(key);
        return value ? *value : append(key, Value{});
    }

    // False, with nothing changed, when the key is taken.
    bool insert(const Key& key, Value value) {
        if (contains(key))
            return false;
        append(key, std::move(value));
        return true;
    }

    bool erase(const Key& key) {
        const std::size_t index = indexOf(key);
        if (index == size())
            return false;
        m_indices.erase(key);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
        for (auto& entry : m_indices)
            entry.second -= entry.second > index;
        return true;
    }

    void clear() {
        m_entries.clear();
        m_indices.clear();
    }

private:
    // Most maps are small, and for those a scan beats hashing and copies without allocating per entry.
    static constexpr std::size_t largestScanned = 16;

    std::size_t indexOf(const Key& key) const {
        if (m_indices.empty()) {
            std::size_t index = 0;
            while (index < size() && !(m_entries[index].first == key))
                ++index;
            return index;
        }
        const auto found = m_indices.find(key);
        return found == m_indices.end() ? size() : found->second;
    }

    Value& append(const Key& key, Value value) {
        m_entries.emplace_back(key, std::move(value));
        if (size() > largestScanned || !m_indices.empty())
            for (std::size_t index = m_indices.size(); index < size(); ++index)
                m_indices.emplace(m_entries[index].first, index);
        return m_entries.back().second;
    }

    std::vector<value_type> m_entries;
    // Empty, or one for each entry.
    std::unordered_map<Key, std::size_t> m_indices;
};

} // namespace Engine
