#pragma once

#include "game/common/ItemResults.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalChapter.h"
#include "game/server/member/LocalStage.h"
#include "game/table/GameTableHelper.h"

namespace Game {

class LocalCurrencyData;
class LocalItemData;
class LocalShopData;

// What the handlers share: the saved blocks, paying, granting, and the events that play raises. A handler derives from
// LocalProtocol and keeps no state between requests.
class GameLocalProtocol : public LocalDataProtocol {
public:
    // Null for an answer without the game's flags.
    virtual const Res_GameData* asGameData(const Res_LocalData& response) const = 0;

    // Marks the block as used. The reference lasts for the request.
    template <class T>
    static T& getData() {
        return *GameLocalDataHelper::getInstance()->getData<T>();
    }
    static LocalCurrencyData& getCurrencyData();
    static LocalShopData& getShopData();
    static LocalItemData& getItemData();

    // For an id that comes with a request: null, and nothing logged, when there is no such row.
    template <class R>
    static RowPtr<R> findRow(IntKey id) {
        return GameTableHelper::instance().getTable(R::tableKey)->existRow(id) ? rowOf<R>(id) : nullptr;
    }

    static int getSetting(GameSettingRow::eType type) { return rowOf<GameSettingRow>(type)->toIntValue(); }
    static int getSetting(ShopSettingRow::eType type) { return tableOf<ShopSettingTable>().toIntValue(type); }

    static LocalStage& getStage();
    static std::shared_ptr<LocalStageStatus> getStageStatus();
    static int getPlayingStageId() { return getStageStatus()->playingStageId(); }
    // Null for an unknown stage.
    static std::shared_ptr<LocalStageProgress> getStageProgress(int stageId);
    static bool isStageClear(int stageId, eStageDifficulty atLeast = eStageDifficulty::Easy);
    // Null unless the type is Tower or Soldier.
    static std::shared_ptr<LocalOrganizes> getOrganizes(eEntity entityType);

    // Energy and mineral are the battle's, and null before the first.
    static LocalItemPtr getCurrency(eCurrency currencyType);
    static LocalItemPtr addCurrency(eCurrency currencyType, std::int64_t value);
    // Takes all of the price or nothing. Gold and gems count toward the spending missions.
    static bool tryUseCurrency(eCurrency currencyType, std::int64_t value, LocalItemPtr& currency,
                               bool& isNewClearMission);
    // What is not paid in gold or gems is free, and leaves `currency` null.
    static bool tryUseCurrency(eOrderType orderType, std::int64_t value, LocalItemPtr& currency,
                               bool& isNewClearMission);
    static bool tryUseCurrency(eEquipmentItemDrawType drawType, std::int64_t value, LocalItemPtr& currency,
                               bool& isNewClearMission);
    // Equipment that is owned already becomes a fragment.
    static void addItem(int itemId, std::int64_t itemCount, AddItemResults* results = nullptr);

    // Only ever sets the flag, so that one request can raise several events.
    static void checkMission(eMission missionType, bool& isNewClear, int conditionValue01 = 0,
                             int conditionValue02 = 0);
    static void addSeasonPassReservedExp(eSeasonPassExp type);
    // The stage and difficulty are for ClearStage.
    static void addRankingPoint(eRankingPoint pointType, int stageId = 0,
                                eStageDifficulty difficulty = eStageDifficulty::None);
    static void unlockPackageShopItem(ePackageShopUnlockType unlockType, int unlockValue,
                                      OrderedSet<int>* newPackageShopIds = nullptr);
    static bool isActiveTutorial(eTutorialId tutorialId, int enterStageId);

private:
    static void addEquipment(int itemId, AddItemResults& results);
};

} // namespace Game
