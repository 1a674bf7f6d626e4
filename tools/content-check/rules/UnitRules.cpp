/*
 * Checks that soldiers, towers, monsters, skills and stat effects have the rows and values they
 * need to be used in a game. Each rule walks its own rows or cells and looks up what they refer
 * to, without relying on another rule. Three helpers carry the parts that repeat or branch:
 * expectFirstUnlocked for the units of a line-up, variantTable for the table behind an attack
 * type, and expectUsable for a single stat effect.
 */
#include "content-check/Cells.h"
#include "game/table/AllTables.h"

#include <set>

namespace ContentCheck {
namespace {

template <class R>
void expectFirstUnlocked() {
    // Only the unit with the lowest id is judged; another one that is unlocked from the start does
    // not make up for it. The test for an empty list has to come before front().
    const auto units = Table<R>::sortIdByAscending(rows<R>());
    // The line-up window opens on the first of them.
    if (expect(!units.empty(), R::tableKey, "has no rows"))
        expect(units.front()->unlockStageId() == 0, units.front(), "the lowest {0} should be unlocked from the start",
               R::tableKey);
}

// None means that the attack type has no variant table, and skillsHaveTheirVariant then checks
// nothing.
eTable variantTable(eSkillAttackType type) {
    switch (type) {
    case eSkillAttackType::AreaAttack: return eTable::AreaAttackSkill;
    case eSkillAttackType::ChainAttack: return eTable::ChainAttackSkill;
    case eSkillAttackType::Heal: return eTable::HealSkill;
    default: return eTable::None;
    }
}

void expectUsable(const Place& place, const StatEffect& effect) {
    const eStat stat = effect.statType;
    // Describing it also looks up every object and skill that it names.
    expect(!StringHelper::getDescription(effect).starts_with("Failed find type"), place, "{0} has no description",
           stat);
    // An objectId of 0 names no particular object, so there is nothing to look up.
    if (effect.objectId != 0)
        expect(GameTableHelper::instance().getCardObjectRow(effect.mainObjectType, effect.objectId) != nullptr, place,
               "there is no {0} {1}", effect.mainObjectType, effect.objectId);
    expect(stat != eStat::MinerCount && stat != eStat::OneMiningMineral, place,
           "{0} does nothing: nothing creates miners", stat);
    // A reduction is held as a negative value: -10 passes, while 0 and 10 fail.
    if (stat == eStat::OrderCostReduction || stat == eStat::UpgradeCostReduction)
        expect(effect.value.toFloat() < 0, place, "{0} should be negative", stat);
}

} // namespace

CONTENT_RULE(aNewPlayerHasUnits) {
    expectFirstUnlocked<SoldierRow>();
    expectFirstUnlocked<TowerRow>();
}

CONTENT_RULE(soldiersCanBeSpawned) {
    for (const Cell& cell : cells("summonCount"))
        expect(cell.number() >= 1, cell.place, "summonCount is below 1");
    for (const auto& soldier : rows<SoldierRow>())
        expect(tableOf<BgByEnergyForSpawnTable>().getSpriteId(soldier->energyForSpawn()) != 0, soldier,
               "no BgByEnergyForSpawn range holds {0}", soldier->energyForSpawn());
}

CONTENT_RULE(everyMonsterCanAppear) {
    // A set of booleans has at most two members, so a size of 2 shows that both kinds occurred. An
    // empty table leaves it at 0 and fails too.
    std::set<bool> kinds;
    for (const auto& monster : rows<MonsterRow>()) {
        kinds.insert(monster->isBoss());
        // Comparing the two booleans catches a boss without a Boss row and also an ordinary
        // monster that has one.
        expect(monster->isBoss() == table(eTable::Boss).existRow(monster->id()), monster,
               "bosses, and only they, have a Boss row");
    }
    expect(kinds.size() == 2, eTable::Monster, "the idle mode needs a boss and a monster that is not one");
    for (const auto type : {eMonsterType::Normal, eMonsterType::Special, eMonsterType::Boss})
        for (const auto attack : {eAttackType::Melee, eAttackType::Ranged})
            expect(tableOf<AFKMonsterTable>().findRow(type, attack) != nullptr, eTable::AFKMonster,
                   "no row for {0} {1}", type, attack);
}

CONTENT_RULE(skillsHaveTheirVariant) {
    // The attack type decides which table skillAttackTypeId points into: the same 7 is a row of
    // AreaAttackSkill for one skill and of HealSkill for another.
    for (const auto& skill : rows<SkillRow>())
        if (const eTable key = variantTable(skill->skillAttackType()); key != eTable::None)
            expect(table(key).existRow(skill->skillAttackTypeId()), skill, "skillAttackTypeId {0} is not a {1} row",
                   skill->skillAttackTypeId(), key);
    for (const auto& area : rows<AreaAttackSkillRow>())
        expect(area->effectRepeat() >= 1, area, "effectRepeat is below 1");
}

CONTENT_RULE(baseAndHitSkillsHaveNoCooldown) {
    for (const Cell& cell : cells("Tower.skillId MonsterTower.skillId hitSkillId"))
        if (const auto skill = find<SkillRow>(cell.number()))
            blame(skill, [&] {
                // The report goes to the cell that uses the skill, since a cooldown is wrong only
                // for this use of it. Ids without a Skill row are passed over.
                expect(skill->coolDown() == 0, cell.place, "{0} {1} has a cooldown", cell.column, skill->id());
            });
}

CONTENT_RULE(statEffectsWorkAndCanBeRead) {
    for (const eTable key : {eTable::Card, eTable::EquipmentGrade})
        for (const auto& row : rows<StatEffectRow>(key))
            for (const StatEffect& effect : row->statEffects())
                blame(row, [&] { expectUsable(row, effect); });
}

} // namespace ContentCheck
