/*
 * Manages a hero's level and worn equipment, and adds heroes to the owned list. Equipment slots
 * are not made in advance: the list grows by one when a piece needs room and the level allows
 * another slot.
 */
#include "game/server/member/LocalHero.h"

#include "game/server/member/SavedValues.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/CharacterTables.h"

namespace Game {

void LocalHero::describe(Fields<LocalHero>& f) {
    f("m_level", &LocalHero::m_level)("m_equipmentIds", &LocalHero::m_equipmentIds);
}

void LocalHero::checkValid() {
    SavedValues::clamp("hero level", m_level, 1, tableOf<HeroUpgradeTable>().getMaxLevel(id()));
}

int LocalHero::getMaxEquipSlotCount() const {
    return GameTableHelper::instance().getMaxEquipSlotCount(m_level);
}

int LocalHero::findEquipmentIndex(int equipmentId) const {
    const auto found = std::ranges::find(m_equipmentIds, equipmentId);
    return found == m_equipmentIds.end() ? -1 : static_cast<int>(found - m_equipmentIds.begin());
}

OrderedSet<int> LocalHero::getHashEquipmentIds() const {
    return OrderedSet<int>(m_equipmentIds);
}

int LocalHero::equipEquipment(int equipmentId) {
    // With ids {7, 8} and a maximum of 3, a 0 is appended and the new piece lands at index 2. At a
    // maximum of 2 nothing is appended, so the exchange finds no 0 and answers -1.
    if (findEmptyEquipmentIndex() < 0 && equipmentCount() < getMaxEquipSlotCount())
        m_equipmentIds.push_back(0);
    return exchangeEquipment(0, equipmentId);
}

int LocalHero::exchangeEquipment(int currentEquipmentId, int exchangeEquipmentId) {
    const int index = findEquipmentIndex(currentEquipmentId);
    // Passing 0 as the new id empties the slot but keeps it in the list, so the other indexes do
    // not shift.
    if (index >= 0)
        m_equipmentIds[index] = exchangeEquipmentId;
    return index;
}

bool LocalHeros::addHero(int heroId) {
    if (isExistMember(heroId))
        return false;
    const auto hero = std::make_shared<LocalHero>();
    hero->initialize(heroId);
    return addMember(hero);
}

} // namespace Game
