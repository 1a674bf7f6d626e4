#pragma once

#include "engine/core/Prefetch.h"
#include "game/entity/FlatIndex.h"

#include <optional>
#include <vector>

namespace Game {

// A map that enumerates in insertion order, except that a new entry takes the place of the one erased last. Every
// operation takes constant time, and it may be changed while it is walked.
template <class Key, class Value>
class SlotMap {
public:
    int size() const { return static_cast<int>(m_indices.size()); }

    // The value, or null; good until the next insertion.
    const Value* find(const Key& key) const {
        const std::uint32_t* found = m_indices.find(key);
        return found ? &*m_slots[*found] : nullptr;
    }

    // False, with nothing changed, when the key is taken.
    bool insert(const Key& key, Value value) {
        const auto index = static_cast<std::uint32_t>(m_free.empty() ? m_slots.size() : m_free.back());
        if (!m_indices.insert(key, index))
            return false;
        if (m_free.empty())
            m_slots.emplace_back();
        else
            m_free.pop_back();
        m_slots[index] = std::move(value);
        return true;
    }

    void erase(const Key& key) {
        if (const std::optional<std::uint32_t> index = m_indices.erase(key)) {
            m_slots[*index].reset();
            m_free.push_back(*index);
        }
    }

    void clear() { *this = {}; }

    template <class Visit>
    void forEach(Visit visit) const {
        forEach(visit, [](const Value&) {});
    }
    // Also shows `ahead` each value a few places before its visit, when a reference's target is at hand.
    template <class Visit, class Ahead>
    void forEach(Visit visit, Ahead ahead) const {
        for (std::size_t index = 0; index < m_slots.size(); ++index) {
            // References are fetched twice as far ahead, so that their targets are at hand by then.
            Engine::fetchAhead(
                index, m_slots.size(),
                [&](std::size_t far) {
                    if constexpr (requires(const Value& value) { value.prefetch(); })
                        if (m_slots[far])
                            m_slots[far]->prefetch();
                },
                [&](std::size_t near) {
                    if (m_slots[near])
                        ahead(*m_slots[near]);
                });
            if (const std::optional<Value> value = m_slots[index])
                visit(*value);
        }
    }

private:
    std::vector<std::optional<Value>> m_slots;
    std::vector<std::uint32_t> m_free;
    FlatIndex<Key> m_indices;
};

} // namespace Game
