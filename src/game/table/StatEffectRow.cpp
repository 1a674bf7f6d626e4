/*
 * Reads the stat effects of a row from repeated groups of cells, then answers queries by scanning
 * the list that was kept.
 */
#include "game/table/StatEffectRow.h"

#include "game/text/StringHelper.h"

namespace Game {

bool StatEffectRow::isContainMainObjectType(eStatEffectMainObjectType type) const {
    return std::ranges::count(m_statEffects, type, &StatEffect::mainObjectType) > 0;
}

bool StatEffectRow::isContainSubObjectType(eStatEffectSubObjectType type) const {
    return std::ranges::count(m_statEffects, type, &StatEffect::subObjectType) > 0;
}

std::string StatEffectRow::getDescription() const {
    return StringHelper::getDescription(m_statEffects);
}

void StatEffectRow::parseStatEffects(TableCells& cells, int count) {
    for (int i = 0; i < count; ++i) {
        StatEffect effect;
        cells.read(effect.mainObjectType, effect.subObjectType, effect.objectId, effect.skillId, effect.statType);
        effect.value = cells.toLocalValue(LocalValue::eValue::Decimal);
        cells.read(effect.valueType);
        // Tested only after the whole group is read, so that a group without a stat still uses up
        // its cells and the next one starts in the right place. The list can therefore be shorter
        // than `count`.
        if (effect.statType != eStat::None)
            m_statEffects.push_back(std::move(effect));
    }
}

} // namespace Game
