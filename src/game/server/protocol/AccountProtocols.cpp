/*
 * Answers the requests about the player: login, game options, account level, and the flags and
 * counters that decide whether a tip, the narrative or a tooltip is shown. Login brings the daily,
 * weekly and shop state up to date, so it belongs before requests that rely on that state. The
 * account level and the display flags sit in LocalGameData, and the upgrade tip also looks at the
 * hero and soldier levels.
 */
#include "game/server/data/InventoryDatas.h"
#include "game/server/data/PlayerDatas.h"
#include "game/server/data/RewardDatas.h"
#include "game/server/data/UnitDatas.h"
#include "game/server/packet/AccountPackets.h"
#include "game/server/protocol/LocalProtocol.h"
#include "game/table/battle/StageTables.h"
#include "game/table/lobby/AccountTables.h"
#include "zelnor/value/Saturating.h"

namespace Game {
namespace {

struct ProtocolLogin : LocalProtocol<Req_Login> {
    Response answer(const Request&) override {
        Response res;
        auto& user = getData<LocalUserData>();
        // The daily and weekly questions are both asked before user.login() below, so they are
        // answered from the state that the previous login left.
        res.isDailyLogin = user.isDailyLogin(0);
        if (res.isDailyLogin)
            GameLocalDataHelper::getInstance()->setDailyReset();
        // Both resets come before the Login mission is counted. In the other order, a reset could
        // wipe out the count that this login had just made.
        if (user.isWeeklyLogin())
            getData<LocalMissionData>().setWeeklyReset();
        res.isFirstAppStart = user.login();
        // A further login on the same day is neither daily nor the first start, so it does not
        // count towards the mission again.
        if (res.isDailyLogin || res.isFirstAppStart)
            checkMission(eMission::Login, res.isNewClearMission);
        getShopData().generalShop()->checkAutoRenwalCoolTime();
        res.isActiveSoldierTutorial = isActiveTutorial(eTutorialId::Soldier, getPlayingStageId());
        return res;
    }
};
REGISTER_PROTOCOL(ProtocolLogin);

struct LocalProtocolGetGameOption : LocalProtocol<Req_GetGameOption> {
    Response answer(const Request&) override { return {.gameOption = getData<LocalGameData>().gameOption()}; }
};
REGISTER_PROTOCOL(LocalProtocolGetGameOption);

struct LocalProtocolSetGameOption : LocalProtocol<Req_SetGameOption> {
    Response answer(const Request& req) override {
        // Without an option object the stored one stays in place, and the refusal is silent.
        if (!req.gameOption)
            return error(eLocalProtocolError::Ignore);
        getData<LocalGameData>().setGameOption(req.gameOption);
        return {};
    }
};
REGISTER_PROTOCOL(LocalProtocolSetGameOption);

struct LocalProtocolGetAccountLevel : LocalProtocol<Req_GetAccountLevel> {
    Response answer(const Request&) override { return {.accountLevel = getData<LocalGameData>().accountLevel()}; }
};
REGISTER_PROTOCOL(LocalProtocolGetAccountLevel);

struct LocalProtocolUpgradeAccount : LocalProtocol<Req_UpgradeAccount> {
    Response answer(const Request& req) override {
        auto& game = getData<LocalGameData>();
        if (tableOf<AccountUpgradeTable>().isMaxLevel(game.accountLevel()))
            return error(eLocalProtocolError::NoMoreUpgrade);
        // The row is found by the current level and holds the price of leaving it: an account at
        // level 3 pays the needGold of row 3.
        const auto row = findRow<AccountUpgradeRow>(game.accountLevel());
        if (!row)
            return error(eLocalProtocolError::FailedFindRow);

        Response res;
        // With the tutorial flag set, the && stops before tryUseCurrency, so no gold is taken and
        // res.gold keeps its initial value. Otherwise the payment must succeed before the level
        // changes.
        if (!req.isTutorialFreeGold &&
            !tryUseCurrency(eCurrency::Gold, row->needGold(), res.gold, res.isNewClearMission))
            return error(eLocalProtocolError::NotEnoughGold);
        game.upgradeAccount();
        res.accountLevel = game.accountLevel();
        // The mission gets the level after the upgrade: going from 4 to 5 passes 5.
        checkMission(eMission::AccountLevelAchievement, res.isNewClearMission, res.accountLevel);
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolUpgradeAccount);

// The tip is for a new player who has upgraded no more than the tutorials made them.
struct LocalProtocolIsShowUpgradeTip : LocalProtocol<Req_IsShowUpgradeTip> {
    Response answer(const Request&) override {
        auto& game = getData<LocalGameData>();
        if (game.isShowedShowUpgradeTip())
            return {.isShow = false};
        // Set before the conditions are looked at, so the first request uses up the one chance
        // even when its answer is false.
        game.setShowedShowUpgradeTip(true);
        // All the conditions must hold: an early chapter, an account no higher than the tutorial
        // level, and no hero or soldier above its own limit.
        return {.isShow = isEarlyChapter() && game.accountLevel() <= tutorialLevel &&
                          !isAnyUpgraded(*getData<LocalHeroData>().heros(), Define::HERO_KNIGHT_ID) &&
                          !isAnyUpgraded(*getData<LocalSoldierData>().soldiers(), Define::SOLDIER_HULK_QUARN_ID)};
    }

    // The highest level that still counts as not upgraded, for the account and for the one hero
    // and one soldier named above.
    static constexpr int tutorialLevel = 2;

    static bool isEarlyChapter() {
        const auto stage = findRow<StageRow>(getPlayingStageId());
        const auto maxChapter = rowOf<GameSettingRow>(GameSettingRow::eType::MaxChapterThatShowUpgradeTip);
        // The limit itself is included, so a limit of 2 still takes in chapter 2. A playing stage
        // without a row counts as not early.
        return stage && stage->chapterId() <= maxChapter->toIntValue();
    }

    template <class Unit>
    static bool isAnyUpgraded(const LocalMembers<Unit>& units, int tutorialUnitId) {
        return std::ranges::any_of(units, [&](const auto& unit) {
            // The tutorial unit may be at level 2, since 2 > 2 is false, but another unit at level
            // 2 counts as upgraded, since 2 > 1. An empty list has no upgraded unit.
            return unit->level() > (unit->id() == tutorialUnitId ? tutorialLevel : 1);
        });
    }
};
REGISTER_PROTOCOL(LocalProtocolIsShowUpgradeTip);

struct LocalProtocolIsShowNarrative : LocalProtocol<Req_IsShowNarrative> {
    Response answer(const Request&) override {
        auto& game = getData<LocalGameData>();
        // Read before the flag is set in the next line; the other way round the answer would be
        // false even the first time.
        const bool isShow = !game.isShowedNarrative();
        game.setShowedNarrative(true);
        return {.isShow = isShow};
    }
};
REGISTER_PROTOCOL(LocalProtocolIsShowNarrative);

struct LocalProtocolGetIncMaxEnergyToolTipShowCount : LocalProtocol<Req_GetIncMaxEnergyToolTipShowCount> {
    Response answer(const Request&) override {
        return {.count = getData<LocalGameData>().incMaxEnergyToolTipShowCount()};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetIncMaxEnergyToolTipShowCount);

struct LocalProtocolSetIncMaxEnergyToolTipShowCount : LocalProtocol<Req_SetIncMaxEnergyToolTipShowCount> {
    Response answer(const Request&) override {
        auto& game = getData<LocalGameData>();
        // The request's content is not read: a call adds one to the stored count, through
        // saturatedSum rather than a plain +, which would be undefined past the largest int.
        game.setIncMaxEnergyToolTipShowCount(Zelnor::saturatedSum(game.incMaxEnergyToolTipShowCount(), 1));
        return {};
    }
};
REGISTER_PROTOCOL(LocalProtocolSetIncMaxEnergyToolTipShowCount);

} // namespace
} // namespace Game
