#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/OrderedSet.h"

#include <cstdint>
#include <span>

namespace Zelnor {
using namespace Engine;

// A view of filed uuids, in the order they came. It holds until something is filed or taken out.
using UuidSpan = std::span<const std::int64_t>;

class QuadTreeNodeEntityUuids {
public:
    int count() const { return static_cast<int>(m_uuids.size()); }
    UuidSpan getEnumerator() const { return m_uuids; }
    void add(std::int64_t uuid) { m_uuids.insert(uuid); }
    void remove(std::int64_t uuid) { m_uuids.erase(uuid); }
    void clear() { m_uuids.clear(); }

private:
    OrderedSet<std::int64_t> m_uuids;
};

// A leaf's uuids by entity type. Types it was not initialized with are ignored.
class QuadTreeNodeEntityTypes {
public:
    void initialize(const std::vector<int>& types);
    void add(std::int64_t uuid, int type);
    void remove(std::int64_t uuid, int type);
    void clearData();

    int getCount(int type) const { return static_cast<int>(getEnumerator(type).size()); }
    UuidSpan getEnumerator(int type) const {
        const QuadTreeNodeEntityUuids* uuids = m_types.find(type);
        return uuids ? uuids->getEnumerator() : UuidSpan();
    }

private:
    OrderedMap<int, QuadTreeNodeEntityUuids> m_types;
};

// What one node holds for one team.
class QuadTreeNodeEntityData {
public:
    void initialize(const std::vector<int>& types);
    void clearData();

    // Without any type on an inner node.
    QuadTreeNodeEntityTypes& entityTypes() { return m_entityTypes; }
    const QuadTreeNodeEntityTypes& entityTypes() const { return m_entityTypes; }
    // Of the whole subtree.
    int totalEntityCount() const { return m_totalEntityCount; }
    void setTotalEntityCount(int count) { m_totalEntityCount = count; }

private:
    int m_totalEntityCount = 0;
    QuadTreeNodeEntityTypes m_entityTypes;
};

} // namespace Zelnor
