/*
 * Enumerates missions, season passes, ranking points, unlocks and tutorials for the code that
 * tracks a player's progress.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Game {

NAMED_ENUM(eMission, None, Login, ClearStage, Draw, GoldConsumption, GemConsumption, ConstructionTower, SpawnSoldier,
           UseHeroSkill, ClearDailyMission, AccountLevelAchievement);
// Daily is 0 here but 1 in eAdditionalMissionReward, which starts with None, so the two can't be
// cast into each other.
NAMED_ENUM(eMissionClass, Daily, Weekly, Account);
NAMED_ENUM(eAdditionalMissionReward, None, Daily, Weekly);

NAMED_ENUM(eSeasonPass, None, Free, Premium);
NAMED_ENUM(eSeasonPassExp, None, ClearStage, FailStage, ClearDailyMission, ClearWeeklyMission, NormalDraw, SpecialDraw);
// Points and percentages share this list, so a value has to be read according to its member.
NAMED_ENUM(eRankingPoint, None, ClearStage, EasyStageClearBonusPercent, NormalStageClearBonusPercent,
           HardStageClearBonusPercent, ExStageClearBonusPercent, ClearDailyMission, ClearWeeklyMission);

NAMED_ENUM(eUnlockContentType, None, BuildingMenu, HeroMenu, Mission, SoldierOrganize, TowerOrganize, SoldierSlot3,
           SoldierSlot4, TowerSlot3, TowerSlot4, AFK, Ranking);
NAMED_ENUM(eTutorialId, None, Soldier, Building, Hero, WorldMap, Account, HeroMenu, Mission, SeasonPass, Organize,
           AFKStart, AFKTreasureBag, Equipment);
NAMED_ENUM(eTutorialActiveCondition, None, EnterStage, ClearStage, AccountLevel);

} // namespace Game
