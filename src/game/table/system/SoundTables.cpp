/*
 * Loads sounds and their clip groups, and picks the resource to play. A sound with a group id
 * above 0 leaves the choice to the group table, which draws from lists built once its rows are
 * loaded; other sounds use their own resource id.
 */
#include "game/table/system/SoundTables.h"

#include "game/table/GameTableHelper.h"
#include "zelnor/value/ProbabilityHelper.h"

namespace Game {

void SoundRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_type, m_isLoop, m_isForce, m_volume, m_groupId, m_resourceId);
}

// The group takes precedence: with group 3 and resource 50, the 50 is ignored.
int SoundRow::getResourceId() const {
    return m_groupId > 0 ? tableOf<SoundGroupTable>().getResourceId(m_groupId) : m_resourceId;
}

void SoundGroupRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_groupId, m_resourceId);
}

int SoundGroupTable::getResourceId(int groupId) const {
    const auto* clips = m_groups.find(groupId);
    return clips ? ProbabilityHelper::getRand(*clips) : 0;
}

void SoundGroupTable::setGroup() {
    for (const auto& row : toList())
        m_groups[row->groupId()].push_back(row->resourceId());
}

} // namespace Game
