#include "SmallTables.h"
#include "game/table/AllTables.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using GameTableTest = SmallTables;

TEST_F(GameTableTest, LoadsEveryTableFromCipherTextAndAgainOnRequest) {
    const Crypto pair{"EREREREREREREREREREREQ==", "IiIiIiIiIiIiIiIiIiIiIg=="};
    load({{eTable::GoldShop, {"1 1 50 3 900 0 0"}}, {eTable::GemShop, {"1 99 0 4 10 0 0"}}}, pair);
    // load() writes a file for each table, so all are counted although two have rows.
    EXPECT_EQ(helper().tableCount(), 74);
    const auto gold = helper().getCurrencyShopRow(eShop::Gold, 1);
    EXPECT_EQ(gold->itemAmount(), 900);
    EXPECT_TRUE(helper().getCurrencyShopRow(eShop::Gem, 1)->isAd());
    // The general shop has no rows, and a lookup there gives null instead of throwing.
    EXPECT_FALSE(helper().getCurrencyShopRow(eShop::General, 1));

    // Loading again builds new rows, so a row pointer taken earlier no longer equals the current
    // one. The files stay encoded with the same pair, and initialising without it has to throw.
    helper().initialize(pair);
    EXPECT_NE(helper().getCurrencyShopRow(eShop::Gold, 1), gold);
    EXPECT_THROW(helper().initialize({}), AssetError);
}

TEST_F(GameTableTest, ResourcesAndSoundsResolve) {
    // The third cell of a resource names a path row to put in front: resource 2 takes path 3 and
    // becomes UI/Window/Box, resource 1 has 0 and stays as written, and resource 3 points to the
    // absent path 4, which gives an empty path and one failure.
    load({{eTable::Resource, {"1 UI/Box 0 0", "2 Box 3 0", "3 Box 4 0"}},
          {eTable::Path, {"3 UI/Window"}},
          {eTable::Sound, {"1 2 0 0 1 0 5000", "2 2 0 0 1 3 5000", "3 2 0 0 1 9 5000"}},
          {eTable::SoundGroup, {"1 3 7001", "2 4 7003", "3 3 7002"}}});
    EXPECT_EQ(helper().getResourcePath(1), "UI/Box");
    EXPECT_EQ(helper().getResourcePath(2), "UI/Window/Box");
    EXPECT_FALSE(helper().getResourcePath(3));
    EXPECT_EQ(takeFailures().size(), 1u);

    // Sound 2 names group 3, so each call picks one of that group's two clips and passes over its
    // own 5000. With equal odds, fifty draws miss one of them about once in 2^49 runs.
    std::set<int> clips;
    for (int i = 0; i < 50; ++i)
        clips.insert(rowOf<SoundRow>(2)->getResourceId());
    EXPECT_THAT(clips, ElementsAre(7001, 7002));
    // Group 0 means the sound's own clip is used, but a group without rows gives 0 and does not
    // fall back to 5000.
    EXPECT_EQ(rowOf<SoundRow>(1)->getResourceId(), 5000);
    EXPECT_EQ(rowOf<SoundRow>(3)->getResourceId(), 0);
}

TEST_F(GameTableTest, StagesAreIndexedByChapter) {
    // The ids run against the third cell, the stage's number in its chapter: 12 is number 1 and 10
    // is number 3. This tells the list sorted by id from the one sorted by number.
    load({{eTable::Stage, {"12 2 1" + zeros(9), "10 2 3" + zeros(9), "11 2 2" + zeros(9)}},
          {eTable::StageDifficulty, {"7 11 3 0 0 0 5 2,2 100" + zeros(4)}}});
    const auto& stages = tableOf<StageTable>();
    EXPECT_THAT(stages.getStageIds(2), ElementsAre(10, 11, 12));
    EXPECT_THAT(idsOf(stages.getStageRowsWithDifficulty(2)), ElementsAre(12, 11, 10));
    // A chapter without stages answers 0.
    EXPECT_EQ(std::tuple(stages.getFirstStageId(2), stages.getLastStageId(2), stages.getLastStageId(1)),
              std::tuple(10, 12, 0));
    // Number 2 of chapter 2 is stage 11, to which the difficulty row belongs. Its count range of
    // 2,2 leaves the random reward a single outcome.
    EXPECT_THAT(helper().findRow(2, 2, eStageDifficulty::Hard).second->getRandRewardItem(), FieldsAre(5, 2));
    EXPECT_THAT(helper().findRow(2, 4, eStageDifficulty::Hard), FieldsAre(nullptr, nullptr));
}

TEST_F(GameTableTest, WavesDropEmptyAndMalformedPhases) {
    load({{eTable::Wave,
           {"1 7 1 10 1 9,5 0 4 3,2 0,6" + zeros(4), "2 7 3 0 1 3,1" + zeros(8), "3 7 1 5 2 x,1  3,4" + zeros(6)}},
          {eTable::AdditionalMonsterSpawn, {"1 1 5  6,2 8"}}});
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("WaveTable.tsv:4"), HasSubstr("WaveTable.tsv:4"),
                                            HasSubstr("AdditionalMonsterSpawnTable.tsv:2")));
    const auto& waves = tableOf<WaveTable>();
    EXPECT_THAT(rowOf<WaveRow>(1)->spawnPhases(), ElementsAre(FieldsAre(9, 5), FieldsAre(3, 2)));
    // Both rows of wave 1 are added up: 5 + 2 from row 1 and 4 from row 3 make 11, and their
    // minerals 10 + 5 make 15. The third argument narrows the count to row 3.
    EXPECT_EQ(waves.getAllSpawnMonsterCount(7, 1), 11);
    EXPECT_EQ(waves.getAllSpawnMonsterCount(7, 1, 2), 4);
    EXPECT_EQ(waves.getRewardMineral(7, 1), 15);
    EXPECT_THAT(waves.getSpawnMonsterIds(7), ElementsAre(3, 9));
    // Stage 7 has waves 1 and 3, so the highest number decides and not the number of waves. A
    // stage without waves counts as being at its last.
    EXPECT_TRUE(waves.isLastWave(7, 3) && !waves.isLastWave(7, 2) && waves.isLastWave(8, 1));

    const auto extra = rowOf<AdditionalMonsterSpawnRow>(1);
    // A lone 5 reads as monster 5 with count 0, and the empty cell, already reported above, reads
    // as 0 and 0.
    EXPECT_THAT(extra->getIdCount(eAdditionalMonsterSpawn::DestroyTower), FieldsAre(5, 0));
    EXPECT_THAT(extra->getIdCount(eAdditionalMonsterSpawn::FirstHitCastle), FieldsAre(0, 0));
    EXPECT_THAT(extra->getIdCount(eAdditionalMonsterSpawn::NoMoreMonster), FieldsAre(6, 2));
}

TEST_F(GameTableTest, LevelsAreFoundInAnyLineOrder) {
    // Level 2 stands before level 1 in both level tables, so a lookup by position in the file
    // would give the wrong health.
    load({{eTable::Monster, {"4 0 1 0 1 1 0 0 2.5" + zeros(5)}},
          {eTable::MonsterLevel, {"1 4 2 80 1 0 9 1 1 1.5", "2 4 1 50 1 0 9 1 1 1.5"}},
          {eTable::SoldierUpgrade, {"1 1 2 30 70" + zeros(8), "2 1 1 20 60" + zeros(8)}}});
    const LocalStats stats = rowOf<MonsterRow>(4)->getStats(2);
    EXPECT_EQ(stats.getIntValue(eStat::Health), 80);
    // The search range comes from the monster's own row and the health from its level row, and
    // getStats() merges the two.
    EXPECT_EQ(stats.getFloatValue(eStat::EnemySearchRange), 2.5f);
    // A missing level still returns stats, only without health, and leaves a failure behind.
    EXPECT_FALSE(rowOf<MonsterRow>(4)->getStats(3).hasStat(eStat::Health));
    EXPECT_THAT(takeFailures(), ElementsAre("Failed find monster stats, monster id 4, monster level 3"));

    const auto& soldiers = tableOf<SoldierUpgradeTable>();
    // Soldier 2 has no rows, so no level of it is the maximum, however high.
    EXPECT_TRUE(soldiers.isMaxLevel(1, 2) && !soldiers.isMaxLevel(1, 1) && !soldiers.isMaxLevel(2, 9));
    std::vector<int> healths;
    // Level 3 is absent, yet the callback runs with null. Without that call the list would hold
    // one entry.
    for (const int level : {1, 3})
        soldiers.findStats(1, level,
                           [&](const LocalStats* s) { healths.push_back(s ? s->getIntValue(eStat::Health) : -1); });
    EXPECT_THAT(healths, ElementsAre(60, -1));
}

TEST_F(GameTableTest, TowersArePricedAndUnlockedBeforeSoldiers) {
    load({{eTable::GameSetting, {"14 50", "15 30"}},
          {eTable::Tower, {"1 0 11 75 3 3 0 0 0 0 2 0", "2 0 12 75 3 3 0 0 0 4 2 0"}},
          {eTable::Soldier, {"5 0 1 0 0 0 13 4" + zeros(4)}},
          {eTable::MonsterTower, {"1 0 0 0 3.5" + zeros(8)}}});
    // Shares of the price 75 are cut to whole minerals: repair at 50 percent is 37.5 and gives 37,
    // refund at 30 percent is 22.5 and gives 22. An order change of -20 percent gives 60.
    const auto tower = rowOf<TowerRow>(1);
    EXPECT_EQ(std::tuple(tower->getRepairMineral(), tower->getRefundMineral(75), tower->getOrderMineral(-20)),
              std::tuple(37, 22, 60));
    // Tower 2 and soldier 5 both carry stage 4. Towers are listed first, each entry ending with
    // the row id.
    EXPECT_THAT(helper().getStageUnlockDatas(4),
                ElementsAre(FieldsAre(eEntity::Tower, 12, 2), FieldsAre(eEntity::Soldier, 13, 5)));
    // Everything opened up to stage 3 is asked for, which leaves out tower 2.
    EXPECT_THAT(helper().getUnlockAllIds(3, eEntity::Tower), ElementsAre(1));
    EXPECT_EQ(helper().getCardObjectTable(eStatEffectMainObjectType::Soldier)->firstRowId(), 5);
    EXPECT_EQ(rowOf<MonsterTowerRow>(1)->stats().getFloatValue(eStat::EnemySearchRange), 3.5f);
}

TEST_F(GameTableTest, SkillsTakeTheStatsOfTheirVariant) {
    // The ninth and tenth cells of a skill choose the variant table and the row in it: 1 1 is area
    // row 1, 1 2 is area row 2 and 2 1 is chain row 1. The cooldown of 8 comes from the skill row
    // itself.
    load({{eTable::Skill,
           {"1 0 0 0 1 2 1 8 1 1" + zeros(8), "2 0 0 0 1 2 1 0 1 2" + zeros(8), "3 0 0 0 1 2 1 0 2 1" + zeros(8)}},
          {eTable::AreaAttackSkill, {"1 2.5 1 1", "2 2,4 1 1"}},
          {eTable::ChainAttackSkill, {"1 4 2"}},
          {eTable::Buff, {"1 1 1 1 1 0 4 20 0 5 5 -10" + zeros(6)}},
          {eTable::SkillTrigger, {"1 25 3 30 0" + zeros(6)}}});
    EXPECT_EQ(rowOf<SkillRow>(1)->getLastStats().getFloatValue(eStat::AreaRadius2), 2.5f);
    EXPECT_EQ(rowOf<SkillRow>(1)->getLastStats().getIntValue(eStat::SkillCooldown), 8);
    // The cell 2,4 lists one value per level, and the last stats take the 4.
    EXPECT_EQ(rowOf<SkillRow>(2)->getLastStats().getFloatValue(eStat::AreaRadius2), 4);
    EXPECT_EQ(rowOf<SkillRow>(3)->getLastStats().getIntValue(eStat::ChainCount), 4);
    // The buff row holds pairs of stat and value: 4 20, 0 5 and 5 -10. Stat 0 marks an unused
    // pair, so the middle one is left out despite its value.
    EXPECT_THAT(rowOf<BuffRow>(1)->e_buffStatus(),
                ElementsAre(FieldsAre(eStat::AttackPower, 20), FieldsAre(eStat::AttackSpeed, -10)));
    // The pair comes back as skill and then chance, the reverse of the row's 25 3.
    EXPECT_THAT(*rowOf<SkillTriggerRow>(1)->getSkillTriggerChance(eStat::AttackChance), FieldsAre(3, 25));
    EXPECT_FALSE(rowOf<SkillTriggerRow>(1)->getSkillTriggerChance(eStat::DamageTakenChance));
}

TEST_F(GameTableTest, EquipmentBecomesTheFragmentOfItsFirstGrade) {
    // Equipment 20 has two grade rows, 3 on the first and 1 on the second. The first decides, so
    // its fragment is item 13, which also carries 3, and not item 11, which carries 1.
    load({{eTable::Item, {"3 0 1 3 1 0 17 0 0", "11 0 2 0 1 1 0 0 0", "13 0 2 0 1 3 0 0 0", "20 0 3 0 0 1 0 0 0"}},
          {eTable::EquipmentGrade, {"1 20 3" + zeros(14), "2 20 1" + zeros(14)}},
          {eTable::EquipmentSlot, {"3 10", "1 1", "2 5"}},
          {eTable::EquipmentWeight, {"20 0 5", "21 5 0"}}});
    EXPECT_EQ(rowOf<ItemRow>(20)->getGrade(), eGrade::Rare);
    EXPECT_EQ(helper().getEquipmentToFragmentItem(20), 13);
    EXPECT_EQ(tableOf<ItemTable>().getCurrencyRow(eCurrency::Gold)->bigSpriteId(), 17);
    EXPECT_FALSE(tableOf<ItemTable>().getCurrencyRow(eCurrency::Gem));
    // Slots open at levels 1, 5 and 10, though the rows are out of order. Level 9 has passed two
    // of these thresholds and level 30 all three.
    for (const auto& [level, slots] : {std::pair(0, 0), {1, 1}, {9, 2}, {30, 3}})
        EXPECT_EQ(helper().getMaxEquipSlotCount(level), slots) << level;
    // Each draw type has weight on one item only, which makes the random result certain.
    EXPECT_EQ(tableOf<EquipmentWeightTable>().draw(eEquipmentItemDrawType::Premium), 20);
    EXPECT_EQ(tableOf<EquipmentWeightTable>().draw(eEquipmentItemDrawType::Normal), 21);
}

TEST_F(GameTableTest, ShopsReadTheirOffers) {
    load({{eTable::ShopSetting, {"4 0.8,1.2", "9 100"}},
          {eTable::PackageShop, {"2 0 0 0 1 0 1 1 5 24 3 100 0 10 4 7" + zeros(5), "1 0 0 0 1 0 1 1 5" + zeros(12)}}});
    EXPECT_EQ(helper().findRow(ShopSettingRow::eType::GeneralShopItemPriceMultiplierMinMax)->getFMinMax(),
              fMinMax(0.8f, 1.2f));
    // The price of a single draw, 100, is multiplied by the ten draws.
    EXPECT_EQ(tableOf<ShopSettingTable>().getEquipmentDrawPrice(eEquipmentItemDrawType::Premium, 10), 1000);
    // The limit is written in hours and returned in seconds: 24 x 3600 = 86400.
    EXPECT_EQ(rowOf<PackageShopRow>(2)->timeLimit(), 86400);
    // The triples of the row are pairs of item and amount, and the pair 0 10 is skipped because it
    // names no item.
    EXPECT_THAT(rowOf<PackageShopRow>(2)->items(), ElementsAre(FieldsAre(3, 100), FieldsAre(4, 7)));
    EXPECT_THAT(tableOf<PackageShopTable>().getUnlockIds(ePackageShopUnlockType::Stage, 5), ElementsAre(2, 1));
    EXPECT_THAT(tableOf<PackageShopTable>().getUnlockIds(ePackageShopUnlockType::Item, 5), IsEmpty());
    // Drawing from tables without rows has to give an empty result and not fail.
    EXPECT_FALSE(tableOf<GeneralShopTable>().draw());
    EXPECT_THAT(tableOf<TreasureBagTable>().getDrawItem(), FieldsAre(0, 0));
}

TEST_F(GameTableTest, ASeasonIncludesTheWholeOfItsLastDay) {
    // Dates need two digits for month and day, so 2026-1-1 is reported and that season is not
    // offered.
    load({{eTable::SeasonPass, {"1 2026-1-1 2026-12-31 2", "2 2027-01-01 2027-01-06 0"}}});
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("Failed SeasonPass start date")));
    EXPECT_EQ(tableOf<SeasonPassTable>().findTodaySeasonPassId(), 2);
    // The end date itself still belongs to the season, and the first moment outside it is the
    // start of the next day, 7 January.
    EXPECT_FALSE(rowOf<SeasonPassRow>(2)->isInDate(DateTime(2027, 1, 7)));
}

TEST_F(GameTableTest, RewardsFollowTheirFormulas) {
    load({{eTable::AFKSetting, {"2 2 0", "3 3 3", "4 4 10"}},
          {eTable::AFKRewardGold, {"1 10 100 5 1 20", "2 10 100 0 1 20"}},
          {eTable::RankingPoint, {"1 1 10", "2 2 0", "4 4 50"}},
          {eTable::ScreenMonsterSign, {"1 100 20 50"}}});
    // Rows end at 4, but the percentage keeps growing beyond them, to 10 at round 5 and 20 at
    // round 6.
    const auto& afk = tableOf<AFKSettingTable>();
    EXPECT_FALSE(afk.isBossMonster(5));
    EXPECT_EQ(std::tuple(afk.incAbilityPercentage(2), afk.incAbilityPercentage(5), afk.incAbilityPercentage(6)),
              std::tuple(0, 10, 20));
    // Row 1 has a step of 5. Round 6 lies past it and pays 10 + 1 = 11, while the boss of round 5
    // still pays the bare 100.
    for (const auto& [id, round, isBoss, gold] :
         {std::tuple(1, 6, false, 11), {1, 5, true, 100}, {2, 1, true, 120}, {2, 6, false, 10}})
        EXPECT_EQ(rowOf<AFKRewardGoldRow>(id)->getRewardGold(round, isBoss), gold);
    // Stage 3 earns 3 x 10 = 30 points on Easy, and Hard adds 50 percent to make 45.
    EXPECT_EQ(tableOf<RankingPointTable>().getStagePoint(3, eStageDifficulty::Hard), 45);
    EXPECT_EQ(tableOf<RankingPointTable>().getStagePoint(3, eStageDifficulty::Easy), 30);
    // The reward falls from 100 to 50 over 20, so at 15 it is 100 - 0.75 x 50 = 62.5, cut to 62.
    EXPECT_EQ(rowOf<ScreenMonsterSignRow>(1)->calcRewardMineral(15), 62);
}

} // namespace
} // namespace Game
