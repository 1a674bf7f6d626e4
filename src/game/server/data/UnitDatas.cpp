/*
 * Sets up and mends the player's heroes, soldiers and preset line-ups. On loading, heroes and
 * soldiers that the tables no longer know are left out before the remaining ones check themselves.
 * Each block then restores what the game relies on, such as a selected hero that exists or a
 * line-up for both towers and soldiers. Soldiers not given at creation are made when first asked
 * for.
 */
#include "game/server/data/UnitDatas.h"

#include "game/server/member/SavedValues.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/CharacterTables.h"

namespace Game {

void LocalHeroData::describe(Fields<LocalHeroData>& f) {
    f("m_heros", &LocalHeroData::m_heros)("m_selectHeroId", &LocalHeroData::m_selectHeroId);
}

void LocalSoldierData::describe(Fields<LocalSoldierData>& f) {
    f("m_soldiers", &LocalSoldierData::m_soldiers);
}

void LocalOrganizeData::describe(Fields<LocalOrganizeData>& f) {
    f("m_organizesList", &LocalOrganizeData::m_organizesList);
}

void LocalHeroData::create(LocalDataHelper& helper, std::string name) {
    LocalData::create(helper, std::move(name));
    m_heros->initialize(m_selectHeroId);
}

void LocalHeroData::checkValid() {
    SavedValues::leaveOutUnknown("hero", *m_heros, [](int id) { return tableOf<HeroTable>().existRow(id); });
    for (const auto& hero : *m_heros)
        hero->checkValid();
    // Asked after unknown heroes are left out, so a selection that named one of them is noticed
    // here and falls back to the knight.
    if (getSelectHero())
        return;
    m_selectHeroId = Define::HERO_KNIGHT_ID;
    addHero(m_selectHeroId);
}

void LocalSoldierData::create(LocalDataHelper& helper, std::string name) {
    LocalData::create(helper, std::move(name));
    // These are only the soldiers a new block starts with. Any other enters through
    // findOrCreateSoldier.
    for (const int id : GameTableHelper::instance().getUnlockAllIds(0, eEntity::Soldier))
        createSoldier(id);
}

void LocalSoldierData::checkValid() {
    SavedValues::leaveOutUnknown("soldier", *m_soldiers, [](int id) { return tableOf<SoldierTable>().existRow(id); });
    for (const auto& soldier : *m_soldiers)
        soldier->checkValid();
}

std::shared_ptr<LocalSoldier> LocalSoldierData::createSoldier(int soldierId) {
    auto soldier = std::make_shared<LocalSoldier>();
    // The id must be set before the soldier joins the list, which is searched by id.
    soldier->initialize(soldierId);
    // No search for a soldier with the same id is made here. findOrCreateSoldier looks first, and
    // create starts from an empty list.
    m_soldiers->addMember(soldier);
    return soldier;
}

std::shared_ptr<LocalSoldier> LocalSoldierData::findOrCreateSoldier(int soldierId) {
    const auto soldier = m_soldiers->findMember(soldierId);
    return soldier ? soldier : createSoldier(soldierId);
}

void LocalOrganizeData::create(LocalDataHelper& helper, std::string name) {
    LocalData::create(helper, std::move(name));
    addOrganizes(eEntity::Tower);
    addOrganizes(eEntity::Soldier);
}

void LocalOrganizeData::checkValid() {
    // A set counts as complete if it has the highest preset index: with a maximum of 5, that is
    // index 4. A shorter set is dropped whole, and the loop below puts a new one in its place.
    std::erase_if(m_organizesList,
                  [](const auto& organizes) { return !organizes->hasPreset(Define::MAX_ORGANIZE_PRESET_COUNT - 1); });
    for (const eEntity entityType : {eEntity::Tower, eEntity::Soldier}) {
        const auto organizes = findOrganizes(entityType);
        // Covers a set that was never saved as well as one dropped above. A set that was kept but
        // selects a preset it does not have goes back to index 0.
        if (!organizes)
            addOrganizes(entityType);
        else if (!organizes->hasPreset(organizes->selectPresetIndex()))
            organizes->setSelectPresetIndex(0);
    }
    // Runs last so that sets added by the loop above are checked too.
    for (const auto& organizes : m_organizesList)
        organizes->checkValid();
}

void LocalOrganizeData::addOrganizes(eEntity entityType) {
    // emplace_back returns the stored element, so the set is initialized in place, after it has
    // joined the list.
    m_organizesList.emplace_back(std::make_shared<LocalOrganizes>())->initialize(entityType);
}

std::shared_ptr<LocalOrganizes> LocalOrganizeData::findOrganizes(eEntity entityType) const {
    // Compares through the entityType getter and stops at the first match, so a second set of the
    // same type would never be found.
    const auto found = std::ranges::find(m_organizesList, entityType, &LocalOrganizes::entityType);
    return found == m_organizesList.end() ? nullptr : *found;
}

} // namespace Game
