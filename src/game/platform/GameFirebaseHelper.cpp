/*
 * Builds the names of analytics events from game values and sends them off. Most methods format
 * one name and hand it to the logEvent overload with a single argument, which reports to two
 * channels. Stage events go through getStageLog and logStageEvent first, so they share one prefix.
 * Names that depend on a table row or a fixed list are dropped when there is no match. The
 * formatted names are what reports are keyed by, so renaming an enum value that appears in them
 * splits the data.
 */
#include "game/platform/GameFirebaseHelper.h"

#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/table/lobby/ShopTables.h"
#include "zelnor/platform/FirebaseHelper.h"

namespace Game {

void GameFirebaseHelper::initialize(std::function<void()> callback) {
    FirebaseHelper::instance().initialize(std::move(callback));
}

void GameFirebaseHelper::logEvent(const std::string& eventName) {
    service<Analytics>().record({AnalyticsEvent::Channel::Attribution, eventName});
    FirebaseHelper::instance().logEvent(eventName);
}

void GameFirebaseHelper::logEvent(const std::string& name, const std::string& parameterName,
                                  const std::string& parameterValue) {
    FirebaseHelper::instance().logEvent(name, parameterName, parameterValue);
}

std::string GameFirebaseHelper::getStageLog(int stageId, eStageDifficulty difficulty) {
    const auto row = rowOf<StageRow>(stageId);
    // Uses the chapter and the number within it, not the raw stage id, so the row has to be found
    // first.
    return row ? fmt::format("Stage_{}_{}_{}", row->chapterId(), row->stageNumber(), difficulty) : "";
}

void GameFirebaseHelper::logStageEvent(int stageId, eStageDifficulty difficulty, std::string_view outcome) {
    // For the prefix "Stage_3_5_Hard" and the outcome "Clear" the event is "Stage_3_5_Hard_Clear".
    if (const std::string stage = getStageLog(stageId, difficulty); !stage.empty())
        logEvent(fmt::format("{}_{}", stage, outcome));
}

void GameFirebaseHelper::logTutorialEvent(eTutorialId tutorialId) {
    // By id from 1; four differ from the enum's names.
    constexpr std::array names{"Soldier", "Tower",      "Hero",   "Worldmap", "Account",        "HeroMenu",
                               "Mission", "SeasonPass", "Manage", "AFK",      "AFKTreasureBag", "Equipment"};
    // Ids start at 1 and the array at 0, so id 4 reads names[3] and logs "Tutorial_Worldmap". An
    // id outside 1 to 12 logs nothing, so a new tutorial needs its name added at the matching
    // place.
    if (const int id = toInt(tutorialId); id >= 1 && id <= std::ssize(names))
        logEvent(fmt::format("Tutorial_{}", names[id - 1]));
}

void GameFirebaseHelper::logStageResultEvent(int stageId, eStageDifficulty difficulty, bool isSuccess) {
    logStageEvent(stageId, difficulty, isSuccess ? "Clear" : "Fail");
}

void GameFirebaseHelper::logEquipmentUpgradeEvent(eGrade grade) {
    logEvent(fmt::format("Equipment_Upgrade_{}", grade));
}

void GameFirebaseHelper::logDrawEvent(eEquipmentItemDrawType drawType, eEquipmentItemDrawCount drawCount) {
    logEvent(fmt::format("Draw_{}_{}", drawType, drawCount));
}

void GameFirebaseHelper::logBuyShopEvent(eShop shopType, int shopId) {
    if (shopType == eShop::General || shopType == eShop::Package) {
        // These two shops are told apart by the id of the item bought.
        logEvent(fmt::format("Buy_{}_{}", shopType, shopId));
    } else if (shopType == eShop::Gold || shopType == eShop::Gem) {
        // Currency purchases are named by the amount, so a Gem row with an amount of 500 gives
        // "Buy_Gem_500". An unknown id or another kind of shop sends nothing.
        if (const auto row = GameTableHelper::instance().getCurrencyShopRow(shopType, shopId))
            logEvent(fmt::format("Buy_{}_{}", shopType, row->itemAmount()));
    }
}

void GameFirebaseHelper::logAttendanceDay(int day) {
    logEvent(fmt::format("Attendance_Day_{}", day));
}

void GameFirebaseHelper::logSoldierUpgradeEvent(int soldierId) {
    logEvent(fmt::format("Soldier_Upgrade_{}", soldierId));
}

} // namespace Game
