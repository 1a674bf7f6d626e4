/*
 * Fills the set of tables that the rest of the game reads, binding each key to a table class and a
 * resource path, and then tells the listeners. The whole set is loaded again on each call, which
 * is why a reference from tableOf must not be kept across one. tableOf finds a table by the key
 * that its row class names and casts it without a check, so the class given here for a key has to
 * be the one whose rows name that key.
 */
#include "game/table/AllTables.h"
#include "game/table/GameTableHelper.h"

namespace Game {

// A new table needs its key in eTable, its class within reach of AllTables.h and a line between
// the base call and the signal. Key, class and path are separate arguments that have to be kept in
// agreement by hand.
void GameTableHelper::load(const Crypto& crypto) {
    // The qualified name reaches the base version. An unqualified call would come back to this
    // override and never end.
    TableHelper::load(crypto);
    // Serves both getString overloads, by id through rowOf and by code through the table's own
    // search.
    loadTable<StringTable>(eTable::String, "Table/StringTable", crypto);
    // Works as a pair with the path table below: getResourcePath takes the file name from a row
    // here and, if its path id is above 0, the folder from there.
    loadTable<ResourceTable>(eTable::Resource, "Table/ResourceTable", crypto);
    loadTable<PathTable>(eTable::Path, "Table/PathTable", crypto);
    loadTable<PoolTable>(eTable::Pool, "Table/PoolTable", crypto);
    loadTable<MapSettingTable>(eTable::MapSetting, "Table/MapSettingTable", crypto);
    loadTable<ChapterTable>(eTable::Chapter, "Table/ChapterTable", crypto);
    // Works with the difficulty table below: chapter and number lead to a stage here, and its id
    // with a difficulty leads to a row there.
    loadTable<StageTable>(eTable::Stage, "Table/StageTable", crypto);
    loadTable<StageDifficultyTable>(eTable::StageDifficulty, "Table/StageDifficultyTable", crypto);
    loadTable<WaveTable>(eTable::Wave, "Table/WaveTable", crypto);
    loadTable<MonsterTowerDeployTable>(eTable::MonsterTowerDeploy, "Table/MonsterTowerDeployTable", crypto);
    loadTable<AdditionalMonsterSpawnTable>(eTable::AdditionalMonsterSpawn, "Table/AdditionalMonsterSpawnTable", crypto);
    loadTable<MonsterTable>(eTable::Monster, "Table/MonsterTable", crypto);
    loadTable<MonsterLevelTable>(eTable::MonsterLevel, "Table/MonsterLevelTable", crypto);
    loadTable<BossTable>(eTable::Boss, "Table/BossTable", crypto);
    // Heroes, soldiers, castles, towers and items are also read through ICardObjectTable and
    // ICardObjectRow, so the classes of these five tables have to go on providing both.
    loadTable<HeroTable>(eTable::Hero, "Table/HeroTable", crypto);
    loadTable<HeroUpgradeTable>(eTable::HeroUpgrade, "Table/HeroUpgradeTable", crypto);
    loadTable<MinerTable>(eTable::Miner, "Table/MinerTable", crypto);
    loadTable<SoldierTable>(eTable::Soldier, "Table/SoldierTable", crypto);
    loadTable<SoldierUpgradeTable>(eTable::SoldierUpgrade, "Table/SoldierUpgradeTable", crypto);
    loadTable<BgByEnergyForSpawnTable>(eTable::BgByEnergyForSpawn, "Table/BgByEnergyForSpawnTable", crypto);
    loadTable<HeroSpawnTable>(eTable::HeroSpawn, "Table/HeroSpawnTable", crypto);
    loadTable<CastleTable>(eTable::Castle, "Table/CastleTable", crypto);
    loadTable<CastleUpgradeTable>(eTable::CastleUpgrade, "Table/CastleUpgradeTable", crypto);
    loadTable<MineTable>(eTable::Mine, "Table/MineTable", crypto);
    loadTable<TowerTable>(eTable::Tower, "Table/TowerTable", crypto);
    loadTable<TowerUpgradeTable>(eTable::TowerUpgrade, "Table/TowerUpgradeTable", crypto);
    loadTable<TowerModelTable>(eTable::TowerModel, "Table/TowerModelTable", crypto);
    loadTable<MonsterTowerTable>(eTable::MonsterTower, "Table/MonsterTowerTable", crypto);
    loadTable<GameSettingTable>(eTable::GameSetting, "Table/GameSettingTable", crypto);
    loadTable<EnergyUpgradeTable>(eTable::EnergyUpgrade, "Table/EnergyUpgradeTable", crypto);
    loadTable<AccountTable>(eTable::Account, "Table/AccountTable", crypto);
    loadTable<AccountUpgradeTable>(eTable::AccountUpgrade, "Table/AccountUpgradeTable", crypto);
    loadTable<AttendanceTable>(eTable::Attendance, "Table/AttendanceTable", crypto);
    loadTable<RankingRewardTable>(eTable::RankingReward, "Table/RankingRewardTable", crypto);
    loadTable<RankingPointTable>(eTable::RankingPoint, "Table/RankingPointTable", crypto);
    loadTable<UnlockContentTable>(eTable::UnlockContent, "Table/UnlockContentTable", crypto);
    loadTable<NotificationTable>(eTable::Notification, "Table/NotificationTable", crypto);
    loadTable<BulletTable>(eTable::Bullet, "Table/BulletTable", crypto);
    // SkillHelper::create starts from a row of this table, and a buff id above 0 in it leads on to
    // the buff table.
    loadTable<SkillTable>(eTable::Skill, "Table/SkillTable", crypto);
    loadTable<AreaAttackSkillTable>(eTable::AreaAttackSkill, "Table/AreaAttackSkillTable", crypto);
    loadTable<ChainAttackSkillTable>(eTable::ChainAttackSkill, "Table/ChainAttackSkillTable", crypto);
    loadTable<HealSkillTable>(eTable::HealSkill, "Table/HealSkillTable", crypto);
    loadTable<BuffTable>(eTable::Buff, "Table/BuffTable", crypto);
    // SkillTrigger copies its chances out of these rows, so a unit set up before a reload keeps
    // the old ones until it is initialized again.
    loadTable<SkillTriggerTable>(eTable::SkillTrigger, "Table/SkillTriggerTable", crypto);
    loadTable<CardTable>(eTable::Card, "Table/CardTable", crypto);
    loadTable<HealingZoneTable>(eTable::HealingZone, "Table/HealingZoneTable", crypto);
    loadTable<ScreenMonsterSignTable>(eTable::ScreenMonsterSign, "Table/ScreenMonsterSignTable", crypto);
    loadTable<ReactiveMonsterSpawnZoneTable>(eTable::ReactiveMonsterSpawnZone, "Table/ReactiveMonsterSpawnZoneTable",
                                             crypto);
    // Holds the currencies shown as card objects as well as the equipment fragments, which are
    // searched by item type and grade.
    loadTable<ItemTable>(eTable::Item, "Table/ItemTable", crypto);
    loadTable<EquipmentSlotTable>(eTable::EquipmentSlot, "Table/EquipmentSlotTable", crypto);
    loadTable<EquipmentEnhanceTable>(eTable::EquipmentEnhance, "Table/EquipmentEnhanceTable", crypto);
    loadTable<EquipmentWeightTable>(eTable::EquipmentWeight, "Table/EquipmentWeightTable", crypto);
    loadTable<EquipmentGradeTable>(eTable::EquipmentGrade, "Table/EquipmentGradeTable", crypto);
    loadTable<ShopSettingTable>(eTable::ShopSetting, "Table/ShopSettingTable", crypto);
    // One class under two keys. Only the key tells the gold shop from the gem shop afterwards, so
    // each key has to stay with its own path.
    loadTable<CurrencyShopTable>(eTable::GoldShop, "Table/GoldShopTable", crypto);
    loadTable<CurrencyShopTable>(eTable::GemShop, "Table/GemShopTable", crypto);
    loadTable<GeneralShopTable>(eTable::GeneralShop, "Table/GeneralShopTable", crypto);
    loadTable<PackageShopTable>(eTable::PackageShop, "Table/PackageShopTable", crypto);
    loadTable<GemSubscriptionTable>(eTable::GemSubscription, "Table/GemSubscriptionTable", crypto);
    // Daily and weekly missions share a class in the same way, so they are fetched by key with
    // getTable and not with tableOf.
    loadTable<MissionTable>(eTable::DailyMission, "Table/DailyMissionTable", crypto);
    loadTable<MissionTable>(eTable::WeeklyMission, "Table/WeeklyMissionTable", crypto);
    loadTable<AccountMissionTable>(eTable::AccountMission, "Table/AccountMissionTable", crypto);
    loadTable<AdditionalMissionRewardTable>(eTable::AdditionalMissionReward, "Table/AdditionalMissionRewardTable",
                                            crypto);
    loadTable<SeasonPassTable>(eTable::SeasonPass, "Table/SeasonPassTable", crypto);
    loadTable<SeasonPassRewardTable>(eTable::SeasonPassReward, "Table/SeasonPassRewardTable", crypto);
    loadTable<SeasonPassExpTable>(eTable::SeasonPassExp, "Table/SeasonPassExpTable", crypto);
    loadTable<AFKSettingTable>(eTable::AFKSetting, "Table/AFKSettingTable", crypto);
    loadTable<TreasureBagTable>(eTable::TreasureBag, "Table/TreasureBagTable", crypto);
    loadTable<AFKMonsterTable>(eTable::AFKMonster, "Table/AFKMonsterTable", crypto);
    loadTable<AFKRewardGoldTable>(eTable::AFKRewardGold, "Table/AFKRewardGoldTable", crypto);
    loadTable<SoundTable>(eTable::Sound, "Table/SoundTable", crypto);
    loadTable<SoundGroupTable>(eTable::SoundGroup, "Table/SoundGroupTable", crypto);
    loadTable<TutorialTable>(eTable::Tutorial, "Table/TutorialTable", crypto);
    loadTable<TutorialStepTable>(eTable::TutorialStep, "Table/TutorialStepTable", crypto);
    // Has to stay last. A listener may read any table at once, and one loaded after this would
    // still be absent or, on a reload, still be the old one.
    loaded.emit();
}

} // namespace Game
