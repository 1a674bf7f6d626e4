#pragma once

#include "game/common/ItemEnums.h"
#include "game/common/ProgressEnums.h"
#include "game/common/StageEnums.h"
#include "zelnor/common/PlainSingleton.h"

#include <functional>

namespace Game {
using namespace Zelnor;

// The names of the game's analytics events. Each goes to the attribution tracker and to the analytics service.
class GameFirebaseHelper : public PlainSingleton<GameFirebaseHelper> {
public:
    void initialize(std::function<void()> callback);

    void logEvent(const std::string& eventName);
    // To the analytics service only.
    void logEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue);
    // "Stage_3_5_Hard"; empty for an unknown stage, of which no event is sent.
    static std::string getStageLog(int stageId, eStageDifficulty difficulty);

    void logTutorialEvent(eTutorialId tutorialId);
    void logStageResultEvent(int stageId, eStageDifficulty difficulty, bool isSuccess);
    void logStageQuitEvent(int stageId, eStageDifficulty difficulty) { logStageEvent(stageId, difficulty, "Quit"); }
    void logStageRetryEvent(int stageId, eStageDifficulty difficulty) { logStageEvent(stageId, difficulty, "Retry"); }
    void logEquipmentUpgradeEvent(eGrade grade);
    void logDrawEvent(eEquipmentItemDrawType drawType, eEquipmentItemDrawCount drawCount);
    void logBuyShopEvent(eShop shopType, int shopId);
    void logRerollGeneralShopEvent() { logEvent("Buy_General_Reroll"); }
    void logAdEnergyMax() { logEvent("AD_EnergyMax"); }
    void logAttendanceDay(int day);
    void logSoldierUpgradeEvent(int soldierId);
    void logRegistRanking() { logEvent("Regist_Ranking"); }

private:
    void logStageEvent(int stageId, eStageDifficulty difficulty, std::string_view outcome);
};

} // namespace Game
