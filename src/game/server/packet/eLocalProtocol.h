/*
 * Names the requests that the local handlers answer and the reasons they give when they refuse,
 * and declares the test that tells saving requests from the others. A handler takes a Req_ struct
 * and returns either a filled response or error(...) with one of the eLocalProtocolError values.
 * Whether a change is written at once is asked of the protocol, not of what its handler touched,
 * so BeginBattle, whose handler changes nothing, can still be a request that saves.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Game {

// The entries match the request types without their prefix, as EnterStage does Req_EnterStage.
// None states a value of its own, so go by the names: a number kept from an entry could come to
// mean another one once the list is reordered. A new request takes more than an entry here: it
// also needs a handler with its REGISTER_PROTOCOL line, and isSavingProtocol has to give the right
// answer for it.
NAMED_ENUM(eLocalProtocol, Login, GetGameOption, SetGameOption, GetChapterStatus, GetIsChapterLock, GetChapter,
           GetStageStatus, GetCurrencies, GetCurrency, AddCurrency, UseCurrency, GetEnergyLevel, UpgradeEnergy,
           GetStageTowers, GetStageTower, DeployTower, UndeployTower, RepairTower, UpgradeTower, EnterStage,
           BeginBattle, EndBattle, IsShowUpgradeTip, IsShowNarrative, ReceiveFirstStageClearReward,
           ReceiveChapterReward, ChargeEnergy, SpawnSoldier, GetSoldier, AddMineral, SetSoldierAction, GetSoldierAction,
           UpgradeCastle, GetCastle, UpgradeSoldier, GetHeros, GetHero, GetSelectHero, SelectHero, UpgradeHero, BuyHero,
           SpawnHero, UseHeroSkill, GetStage, IncMaxEnergy, GetStageProgress, DrawCards, SelectCard, PayToDrawCard,
           BuySpecialCard, GetOrganize, GetOrganizes, RegistOrganize, UnregistOrganize, GetIsAllOrganize,
           SelectOrganizePreset, GetAccountLevel, UpgradeAccount, DrawEquipmentItem, BuyCurrencyShopItem,
           GetCurrencyShopDailyAdViewCount, GetShop, IsGeneralShopAutoRenewaled, ResetGeneralShopAutoRenewaled,
           RenewalGeneralShopItems, BuyGeneralShopItem, CheckPackageShopItem, ExpiredPackageShopItem,
           RemovePackageShopItem, BuyPackageShopItem, GetPackageShopItem, GetPackageShopItems, GetPackageShop,
           GetGeneralShop, GetItem, GetItems, GetAllItems, EnhanceEquipment, EquipEquipment, ExchangeEquipment,
           GetEquipmentItems, ContinueBattle, GetMissions, GetAllMissions, ReceiveMissionReward,
           ReceiveAdditionalMissionReward, BuyPremiumPass, BuySeasonPassExp, GetSeasonPass, ResetSeasonPass,
           ReceiveAllSeasonPassReward, ReceiveSeasonPassReward, ReceiveAttendanceReward, ReceiveGemSubscriptionReward,
           GetAttendance, ResetAttendance, BuyNoAds, ReceiveAdMineral, GetRankingPoint, ResetRankingPoint,
           ReceiveRankingReward, ReceiveNextWaveWaitReward, UnlockTreasureBag, ReceiveTreasureBagItems, GetTreasureBags,
           GetAFKStatus, EnterAFK, IsActiveTutorial, SetCompleteTutorial, GetCompletedTutorials,
           GetIncMaxEnergyToolTipShowCount, SetIncMaxEnergyToolTipShowCount);

// Ignore is a refusal that shows no message.
NAMED_ENUM(eLocalProtocolError, None, Ignore, FailedFindRow, FailedFindItem, FailedFindPackageShopItem, NotEnoughItem,
           NotEnoughCurrency, NotEnoughMineral, NotEnoughGold, NotEnoughGem, NotEnoughEnergy, NoMoreUpgrade,
           AlreadyDeployedTower, AlreadyBuy, NotDeployedTower, NotClearedStage, AlreadyReceivedReward,
           FailedRegistOrganize, NotAnyMoreShowAd, IsStillCoolTime, NoMoreManualRenewal, NoMoreBuy, NeedToCheckFirst,
           AlreadyCheck, NotAllStageClear, NotClearMission, AlreadyBuyPremiumPass, NotRewardToReceive, NoMoreReward,
           NotExpiredPackageShopItem, TreasureBagAllOpen);

// Whether a success writes the used blocks. What the others change waits for the next save.
bool isSavingProtocol(eLocalProtocol protocol);

} // namespace Game
