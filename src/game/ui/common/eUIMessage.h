#pragma once

#include "engine/core/Enum.h"

namespace Game {

// The messages of the UI's bus, each with its arguments in order. An argument is read as exactly the type it was sent
// as; saved records travel as shared pointers, and entities and objects as Refs.
NAMED_ENUM(eUIMessage,
           UpdateCurrency, // currency type (eCurrency), item (LocalItem, the new amount)
           UpdateItem,     // item (LocalItem, the fragment stack)
           UpdateFragments,
           RefreshEnergy, // energy (LocalItem)
           EnablePrevChapter, EnableNextChapter, CreateWorldMapChapter,
           SetEnableSelectCard,             // bool enabled
           OpenSelectNormalCardWindow,      // cost kind (eCardSelectCost)
           MoveCurrencyToTopCanvas,         // currency type (eCurrency)
           RestoreCurrencyToOriginalCanvas, // currency type (eCurrency)
           DestroyBuilding,                 // int64 entity uuid
           SpawnMonster,                    // int64 monster uuid, int spawn point id
           SelectOrganizeObject,            // entity type (eEntity), int id
           UnregistOrganizeObject,          // entity type (eEntity), int id
           RegistOrganizeObject,            // entity type (eEntity)
           SetReplaceOrganizeObjectStatus,  // bool
           SetEmptyOrganizeObject,          // entity type (eEntity)
           RunReplaceOrganizeObject,        // int line-up slot
           SetStagePause,                   // bool paused
           StartWave,                       // int wave, int stage difficulty id
           NextWaveWait,                    // int wave
           ClickMonsterSignNextWaveWait,
           UpgradeSoldier,              // int soldier id, int new level
           SelectHero,                  // hero (LocalHero)
           SetRemainDrawToLegendary,    // int premium draws so far
           CheckPackageShopItem,        // int package shop id
           CompletedBuyPackageShopItem, // int package shop id, add results (AddItemResults), float 1.0
           UpgradeHero,                 // hero (LocalHero)
           EnhanceEquipment,            // equipment (LocalItem)
           EquipEquipment,              // int hero level, equipment (LocalItem), int slot index, int old equipment id
           SetExchangeEquipmentStatus,  // bool, int equipment id
           UpdateEnergyChargeTime,
           UpgradeEnergy, // int new energy level
           TransformHero, // int new hero id
           CompleteSpawnHero, DeadHero,
           SelectWorldMapChapter, // int chapter id
           UnselectWorldMapChapter,
           SelectWorldMapStage, // int stage id
           StageSceneLoaderEndOpen,
           ShowStageBottomMenu,                // bool shown
           SelectAcquiredCard,                 // int card id
           UpgradeAccount,                     // int account level
           SetMissionWindowTab,                // mission tab (UIMissionTab.eTab)
           ClearMission,                       // mission class (eMissionClass), int clear count
           UpdateSeasonPassStatus,             // season pass (LocalSeasonPass)
           BuyPremiumPass,                     // season pass (LocalSeasonPass)
           ResetSeasonPass,                    // season pass (LocalSeasonPass)
           ApplySeasonPassReservedExp,         // int season-pass level, bool premium active
           PlaySeasonPassRewardGaugeAnimation, // int season-pass level, float animation time
           LockSeasonPass,                     // bool locked
           ResetAttendance,                    // attendance (LocalAttendance)
           ReceiveSubscriptionGem,             // gem (LocalItem)
           BuySubscriptionGem,
           RemovePackageShopItem, // int package shop id
           UpdateMission,
           NewPackageShopItem, // set of int package shop ids
           BuyNoAds,
           SetActiveTowerWarningBalloon, // int64 tower uuid, bool shown
           SetActiveRankingWindowWait,   // bool waiting
           RefreshRankingWindow,
           SetTowerAutoRepairStatus, // auto-repair status (eTowerAutoRepairStatus)
           SetAFKRound,              // int round
           AddAFKAcquiredGold,       // int gold
           SetDropTreasureBag,       // the dropped bag object
           ReceiveTreasureBagItem, ShowStageWarning,
           UpdateSoldierSpawnCount,   // int soldier id
           SelectLanguage,            // language (eLanguage)
           UpgradeTower,              // int64 tower uuid, int new level
           CompleteConstructionTower, // int64 tower uuid
           CompleteSelectCard,        // int card id
           CreateHero,                // the hero entity (Hero)
           EnterBoss,                 // int monster id
           EndStageIntroEvent,
           SkipTutorial, // tutorial id (eTutorialId), int step id
           InactiveStagePauseButton,
           UpdateMaxEnergy, // int new max energy
           TutorialAnimationEndIntroEvent);

} // namespace Game
