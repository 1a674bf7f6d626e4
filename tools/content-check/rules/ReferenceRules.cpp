/*
 * Checks that ids held in cells, and ids that code relies on, have rows in their tables. The
 * references array drives everyIdNamesARow: an entry joins a target table to the columns that
 * point at it, sorted by how strictly they are read, so a new column is covered by adding its name
 * to a list. The remaining rules hold tables against constants and enums, and columns against the
 * ids they repeat.
 */
#include "content-check/Cells.h"
#include "game/common/Define.h"
#include "game/table/lobby/AFKTables.h"

namespace ContentCheck {
namespace {

// Columns whose cells are ids of another table, or lists of them. Resources are in ResourceRules.cpp.
struct Reference {
    // The table that is searched for the ids. The three lists hold column names with spaces
    // between them, and a name may carry its table in front, as Item.descId does.
    eTable target;
    // One id in a cell, and 0 is not excused.
    std::string_view required;
    // 0 stands for none.
    std::string_view optional;
    // Written "id,number", or 0 for none.
    std::string_view pairs;
};

// The position of a list decides the check: in the Chapter entry, chapterId must name a row, while
// prevId may be 0. Lists left out at the end of an entry are empty.
constexpr Reference references[] = {
    {eTable::Buff, "", "buffId"},
    {eTable::Bullet, "", "bulletId"},
    {eTable::Castle, "ourCastleId monsterCastleId"},
    {eTable::Chapter, "chapterId", "prevId"},
    {eTable::Hero, "heroId"},
    {eTable::Item,
     "GoldShop.itemId GemShop.itemId GeneralShop.itemId TreasureBag.itemId rewardItemId "
     "rewardId normalRewardId premiumRewardId fragmentId equipmentId EquipmentWeight.id",
     "PackageShop.itemId"},
    {eTable::Mine, "", "mineId"},
    {eTable::Miner, "", "minerId"},
    {eTable::Monster, "monsterId Boss.id", "spawnOverload",
     "phase spawnTowerDestroy spawnCastleFirstHit spawnNoMoreMonster"},
    {eTable::MonsterTower, "", "", "deploy"},
    {eTable::Path, "", "pathId"},
    {eTable::Pool, "", "poolId"},
    {eTable::SeasonPass, "seasonPassId"},
    {eTable::Skill, "Hero.skillId",
     "skillId hitSkillId attackSkillId damageTakenSkillId useSkillSkillId onKillSkillId onDeathSkillId"},
    {eTable::SkillTrigger, "", "skillTriggerIds"},
    {eTable::Soldier, "soldierId"},
    {eTable::Sound, "bgmId", "sfxId deadSfxId meleeAttackSfxId"},
    {eTable::Stage, "stageId AdditionalMonsterSpawn.id", "unlockStageId conditionValue02"},
    {eTable::StageDifficulty, "stageDifficultyId", "unlockStageDifficultyId"},
    {eTable::String, "mainTitleId subTitleId stringId nameId Item.descId", "Skill.descId toolTipId completeMsgId"},
    {eTable::Tower, "towerId"},
    {eTable::Tutorial, "tutorialId"},
};

void expectReference(const Cell& cell, eTable target, int id, bool isRequired) {
    // The row is looked for first, so 0 needs its excuse only where the table has no row 0. Other
    // ids without a row fail even in optional columns.
    expect(table(target).existRow(id) || (id == 0 && !isRequired), cell.place, "{0} {1} is not a {2} row", cell.column,
           id, target);
}

template <class E>
void expectRowPerMember(eTable key) {
    // The last member's value is the bound, which suits an enum whose values ascend: one that ends
    // in 5 asks for ids up to 5.
    expectIdsUpTo(key, toInt(enumValues<E>().back()));
}

} // namespace

CONTENT_RULE(everyIdNamesARow) {
    for (const auto& [target, required, optional, pairs] : references) {
        for (const Cell& cell : cells(required))
            expectReference(cell, target, cell.number(), true);
        // A cell here may hold a list, and each id in it is checked and reported separately.
        for (const Cell& cell : cells(optional))
            for (const int id : cell.numbers())
                expectReference(cell, target, id, false);
        for (const Cell& cell : cells(pairs))
            if (cell.text != "0" &&
                expect(cell.numbers().size() == 2, cell.place, "{0} is not \"id,number\"", cell.column))
                expectReference(cell, target, cell.number(), false);
    }
}

CONTENT_RULE(theRowsThatCodeNamesExist) {
    // These ids come from code and not from cells, so the references above cannot cover them.
    const std::pair<eTable, int> named[] = {
        {eTable::Hero, Define::HERO_KNIGHT_ID},
        {eTable::Soldier, Define::SOLDIER_HULK_QUARN_ID},
        {eTable::Soldier, 2},
        {eTable::Tower, 1},
        {eTable::Buff, Define::CONTINUE_CASTLE_BUFF_ID},
        {eTable::Skill, Define::DIVINE_SKILL_ID},
    };
    for (const auto& [key, id] : named)
        expectRow(key, id);
    for (const eTable key : {eTable::MapSetting, eTable::Account, eTable::ScreenMonsterSign,
                             eTable::ReactiveMonsterSpawnZone, eTable::GemSubscription, eTable::AFKRewardGold})
        expectIdsUpTo(key, 1);
}

CONTENT_RULE(everyEnumValueHasItsRow) {
    expectRowPerMember<GameSettingRow::eType>(eTable::GameSetting);
    expectRowPerMember<ShopSettingRow::eType>(eTable::ShopSetting);
    expectRowPerMember<AFKSettingRow::eType>(eTable::AFKSetting);
    expectRowPerMember<eUnlockContentType>(eTable::UnlockContent);
    expectRowPerMember<eRankingPoint>(eTable::RankingPoint);
    expectRowPerMember<eSeasonPassExp>(eTable::SeasonPassExp);
    expectRowPerMember<eTutorialId>(eTable::Tutorial);
    expectIdsUpTo(eTable::EquipmentSlot, Define::MAX_EQUIP_EQUIPMENT_COUNT);
    // The bound is one below Mythic: if Mythic were 6, ids up to 5 would be asked for.
    expectIdsUpTo(eTable::EquipmentEnhance, toInt(eGrade::Mythic) - 1);
}

// Lookups go by the id, so a column that says otherwise misleads.
CONTENT_RULE(columnsThatRepeatTheIdAgreeWithIt) {
    for (const std::string_view column :
         words("AFKSetting.type AccountUpgrade.level AdditionalMonsterSpawn.stageId Attendance.day "
               "CastleUpgrade.level EquipmentEnhance.grade HeroSpawn.wave RankingPoint.type "
               "SeasonPassExp.type UnlockContent.unlockContentType")) {
        // The part before the dot names the table, so each column in the list needs one. A name
        // that is no eTable member makes value() throw.
        const Sheet& lines = sheet(enumFromName<eTable>(split(column, '.').front()).value());
        for (const Cell& cell : cells(column))
            expect(cell.text == lines[cell.place.line - 1].front(), cell.place, "{0} differs from the id", cell.column);
    }
}

} // namespace ContentCheck
