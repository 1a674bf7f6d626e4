/*
 * Sorts uuids into one set per entity type, and resets a team's sets and its count together.
 */
#include "zelnor/quadtree/QuadTreeNodeEntityData.h"

namespace Zelnor {

// Starting over drops the uuids filed so far.
void QuadTreeNodeEntityTypes::initialize(const std::vector<int>& types) {
    m_types.clear();
    for (const int type : types)
        m_types.insert(type, {});
}

void QuadTreeNodeEntityTypes::add(std::int64_t uuid, int type) {
    if (QuadTreeNodeEntityUuids* uuids = m_types.find(type))
        uuids->add(uuid);
}

void QuadTreeNodeEntityTypes::remove(std::int64_t uuid, int type) {
    if (QuadTreeNodeEntityUuids* uuids = m_types.find(type))
        uuids->remove(uuid);
}

// The types stay, so add still accepts them afterwards.
void QuadTreeNodeEntityTypes::clearData() {
    for (auto& [type, uuids] : m_types)
        uuids.clear();
}

void QuadTreeNodeEntityData::initialize(const std::vector<int>& types) {
    m_entityTypes.initialize(types);
    // Filing through entityTypes() leaves this count alone; QuadTreeNode keeps it in step.
    m_totalEntityCount = 0;
}

void QuadTreeNodeEntityData::clearData() {
    m_entityTypes.clearData();
    m_totalEntityCount = 0;
}

} // namespace Zelnor
