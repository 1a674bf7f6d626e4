#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace Game {

// Integer keys to numbers below 2^32 - 1, in one array probed from the key itself. Keys handed out one after another,
// as ids are, land side by side: a lookup reads one or two cache lines, where a map of nodes reads a bucket and then a
// node that may lie anywhere.
template <std::integral Key>
class FlatIndex {
public:
    std::size_t size() const { return m_count; }

    const std::uint32_t* find(Key key) const {
        const std::size_t at = locate(key);
        return at == none ? nullptr : &m_entries[at].value;
    }

    // False, with nothing changed, when the key is taken.
    bool insert(Key key, std::uint32_t value) {
        if (find(key))
            return false;
        // At most half full, so that probes stay short.
        if (2 * (m_count + 1) > m_entries.size())
            grow();
        place({key, value});
        ++m_count;
        return true;
    }

    // What the key held, if anything.
    std::optional<std::uint32_t> erase(Key key) {
        std::size_t hole = locate(key);
        if (hole == none)
            return std::nullopt;
        const std::uint32_t value = m_entries[hole].value;
        // Later entries of the same run move back into the hole unless that would put them before their home.
        for (std::size_t at = next(hole); m_entries[at].value != vacant; at = next(at)) {
            const std::size_t start = home(m_entries[at].key);
            const bool isBetween = hole <= at ? hole < start && start <= at : hole < start || start <= at;
            if (!isBetween) {
                m_entries[hole] = m_entries[at];
                hole = at;
            }
        }
        m_entries[hole].value = vacant;
        --m_count;
        return value;
    }

private:
    struct Entry {
        Key key{};
        std::uint32_t value = vacant;
    };

    static constexpr std::uint32_t vacant = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

    std::size_t home(Key key) const { return static_cast<std::size_t>(key) & (m_entries.size() - 1); }
    std::size_t next(std::size_t at) const { return (at + 1) & (m_entries.size() - 1); }

    std::size_t locate(Key key) const {
        if (m_count == 0)
            return none;
        for (std::size_t at = home(key);; at = next(at)) {
            if (m_entries[at].value == vacant)
                return none;
            if (m_entries[at].key == key)
                return at;
        }
    }

    void place(Entry entry) {
        std::size_t at = home(entry.key);
        while (m_entries[at].value != vacant)
            at = next(at);
        m_entries[at] = entry;
    }

    void grow() {
        const std::size_t size = std::max<std::size_t>(16, 2 * m_entries.size());
        const std::vector<Entry> old = std::exchange(m_entries, std::vector<Entry>(size));
        for (const Entry& entry : old)
            if (entry.value != vacant)
                place(entry);
    }

    std::vector<Entry> m_entries;
    std::size_t m_count = 0;
};

} // namespace Game
