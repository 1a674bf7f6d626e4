/*
 * Places units on the sits of a line-up and keeps several such line-ups as presets. Slots are
 * stored in the order of registering, so a sit is looked up by searching and is not an index into
 * the list. Within a line-up, regist keeps each id and each sit unique, and checkValid restores
 * unique sits in loaded data. The presets pass their entity type down, since it decides which
 * table knows the units.
 */
#include "game/server/member/LocalOrganize.h"

#include "game/server/member/SavedValues.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/BuildingTables.h"
#include "game/table/battle/CharacterTables.h"

namespace Game {

void LocalOrganize::Slot::describe(Fields<Slot>& f) {
    f("id", &Slot::id)("sit", &Slot::sit);
}

void LocalOrganize::describe(Fields<LocalOrganize>& f) {
    f("m_slots", &LocalOrganize::m_slots);
}

void LocalOrganizes::describe(Fields<LocalOrganizes>& f) {
    f("m_entityType", &LocalOrganizes::m_entityType)("m_presets", &LocalOrganizes::m_presets);
    f("m_selectPresetIndex", &LocalOrganizes::m_selectPresetIndex);
}

std::vector<int> LocalOrganize::getIds() const {
    std::vector<int> ids;
    for (const Slot& slot : m_slots)
        ids.push_back(slot.id);
    return ids;
}

int LocalOrganize::findIndex(int Slot::*field, int value) const {
    const auto found = std::ranges::find(m_slots, value, field);
    return found == m_slots.end() ? -1 : static_cast<int>(found - m_slots.begin());
}

int LocalOrganize::findId(int sit) const {
    const int index = findIndexBySit(sit);
    return index < 0 ? 0 : m_slots[index].id;
}

int LocalOrganize::findEmptySit() const {
    for (int sit = 0; sit < Define::MAX_ORGANIZE_COUNT; ++sit)
        if (findIndexBySit(sit) < 0)
            return sit;
    return -1;
}

bool LocalOrganize::regist(int id, int sit) {
    if (sit < 0)
        sit = findEmptySit();
    // A full line-up leaves sit at -1 when no sit was named, so it is refused here. Naming a taken
    // sit still works in a full line-up, because its unit is replaced.
    if (isRegisted(id) || sit < 0 || sit >= Define::MAX_ORGANIZE_COUNT)
        return false;
    // Overwriting the id in place keeps the slot's position, so the order of getIds does not
    // change for the others.
    if (const int index = findIndexBySit(sit); index >= 0)
        m_slots[index].id = id;
    else
        m_slots.push_back({id, sit});
    return true;
}

bool LocalOrganize::unregist(int id) {
    return std::erase_if(m_slots, [id](const Slot& slot) { return slot.id == id; }) > 0;
}

void LocalOrganize::checkValid(eEntity entityType) {
    std::erase_if(m_slots, [entityType](const Slot& slot) {
        const bool isKnown = entityType == eEntity::Tower ? tableOf<TowerTable>().existRow(slot.id)
                                                          : tableOf<SoldierTable>().existRow(slot.id);
        if (!isKnown)
            SavedValues::tellLeftOut("line-up's unit", slot.id);
        return !isKnown;
    });
    // A unit whose sit is none of the four, or another's, moves to the first free one once the others sit.
    std::vector<int> misplaced;
    for (int index = 0; index < organizeCount(); ++index) {
        const int sit = m_slots[index].sit;
        // The search answers the first slot with that sit, so an index below this one means that
        // an earlier unit holds it and keeps it.
        if (sit < 0 || sit >= Define::MAX_ORGANIZE_COUNT || findIndexBySit(sit) < index)
            misplaced.push_back(index);
    }
    // Sits {1, 1, 7} make the second and third units misplaced; they move to 0 and 2, giving {1,
    // 0, 2}.
    for (const int index : misplaced) {
        Slot& slot = m_slots[index];
        if (const int sit = findEmptySit(); sit >= 0) {
            SavedValues::replace("line-up's sit", slot.sit, sit);
        } else {
            SavedValues::tellLeftOut("line-up's unit", slot.id);
            // Only marked here and erased after the loop, as erasing now would shift the slots
            // that the remaining indexes point to.
            slot.sit = -1;
        }
    }
    std::erase_if(m_slots, [](const Slot& slot) { return slot.sit < 0; });
}

void LocalOrganizes::checkValid() {
    for (const auto& preset : m_presets)
        preset->checkValid(m_entityType);
}

void LocalOrganizes::initialize(eEntity entityType) {
    m_entityType = entityType;
    // The presets must exist before the default units are registered, because getPreset throws for
    // an index without one.
    initPresets();
    setDefaultRegist();
}

void LocalOrganizes::initPresets() {
    for (int index = 0; index < Define::MAX_ORGANIZE_PRESET_COUNT; ++index)
        m_presets.push_back(std::make_shared<LocalOrganize>());
}

void LocalOrganizes::setDefaultRegist() {
    // The negative sit fills the sits in ascending order; once they are full, regist refuses the
    // remaining ids and they are passed over.
    for (const int id : GameTableHelper::instance().getUnlockAllIds(0, m_entityType))
        regist(0, id, -1);
}

void LocalOrganizes::unregist(int id) {
    for (const auto& preset : m_presets)
        if (preset->unregist(id))
            return;
}

bool LocalOrganizes::isRegisted(int id) const {
    return std::ranges::any_of(m_presets, [id](const auto& preset) { return preset->isRegisted(id); });
}

} // namespace Game
