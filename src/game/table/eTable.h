#pragma once

#include "engine/core/Enum.h"

namespace Game {

// The keys of the tables in GameTableHelper.
NAMED_ENUM(eTable, None, String, Resource, Path, Pool, MapSetting, Chapter, Stage, StageDifficulty, Wave,
           MonsterTowerDeploy, AdditionalMonsterSpawn, Monster, MonsterLevel, Boss, Hero, HeroUpgrade, Miner, Soldier,
           SoldierUpgrade, BgByEnergyForSpawn, HeroSpawn, Castle, CastleUpgrade, Mine, Tower, TowerUpgrade, TowerModel,
           MonsterTower, GameSetting, EnergyUpgrade, Account, AccountUpgrade, Attendance, RankingReward, RankingPoint,
           UnlockContent, Notification, Bullet, Skill, AreaAttackSkill, ChainAttackSkill, HealSkill, Buff, SkillTrigger,
           Card, HealingZone, ScreenMonsterSign, ReactiveMonsterSpawnZone, Item, EquipmentSlot, EquipmentEnhance,
           EquipmentWeight, EquipmentGrade, ShopSetting, GoldShop, GemShop, GeneralShop, PackageShop,
           GemSubscription = 60, DailyMission, WeeklyMission, AccountMission, AdditionalMissionReward, SeasonPass,
           SeasonPassReward, SeasonPassExp, AFKSetting, TreasureBag, AFKMonster, AFKRewardGold, Sound, SoundGroup,
           Tutorial, TutorialStep);

} // namespace Game
