#pragma once

#include "engine/core/Signal.h"
#include "game/common/StageUnlockData.h"
#include "game/table/system/SettingTables.h"
#include "zelnor/table/TableHelper.h"

namespace Game {

class CurrencyShopRow;
class CurrencyShopTable;
class ICardObjectRow;
class ICardObjectTable;
class StageDifficultyRow;
class StageRow;

// All the game's tables, and the lookups that span several of them. What finds nothing gives null, 0 or empty.
class GameTableHelper : public TableHelper<GameTableHelper> {
public:
    void load(const Crypto& crypto) override;
    // After every load, such as the one that a change of language makes.
    Signal<> loaded;

    // StringHelper::get also fills in arguments.
    std::string getString(int id) const;
    std::string getString(std::string_view code) const;

    std::optional<std::string> getResourceName(IntKey resourceId) const;
    std::optional<std::string> getResourcePath(IntKey resourceId) const;

    RowPtr<GameSettingRow> findRow(GameSettingRow::eType type) const;
    RowPtr<ShopSettingRow> findRow(ShopSettingRow::eType type) const;
    int getShopSettingIntValue(ShopSettingRow::eType type) const;
    std::shared_ptr<const CurrencyShopTable> getCurrencyShopTable(eShop shopType) const;
    RowPtr<CurrencyShopRow> getCurrencyShopRow(eShop shopType, int shopId) const;

    RowPtr<StageDifficultyRow> findRow(int stageId, eStageDifficulty difficulty) const;
    std::pair<RowPtr<StageRow>, RowPtr<StageDifficultyRow>> findRow(int chapterId, int stageNumber,
                                                                    eStageDifficulty difficulty) const;
    // Towers, then heroes, then soldiers.
    std::vector<StageUnlockData> getStageUnlockDatas(int stageId) const;
    std::vector<int> getUnlockAllIds(int stageId, eEntity entityType) const;

    std::shared_ptr<const ICardObjectTable> getCardObjectTable(eStatEffectMainObjectType mainObjectType) const;
    std::shared_ptr<const ICardObjectRow> getCardObjectRow(eStatEffectMainObjectType mainObjectType,
                                                           int objectId) const;

    int findEquipmentFragmentItem(eGrade grade) const;
    // The fragment that a second copy of the equipment becomes.
    int getEquipmentToFragmentItem(int equipmentId) const;
    int getMaxEquipSlotCount(int heroLevel) const;
};

// The table of that class: tableOf<StageTable>().getStageCount(1). The reference lasts until the tables are loaded
// anew. The mission and currency shop classes serve two keys each, and need getTable.
template <class T>
const T& tableOf() {
    return static_cast<const T&>(*GameTableHelper::instance().getTable(T::Row::tableKey));
}

// The row of that class: rowOf<HeroRow>(heroId). Null, with an error logged, when there is none.
template <class R>
RowPtr<R> rowOf(IntKey id) {
    return GameTableHelper::instance().getRow<R>(R::tableKey, id);
}

} // namespace Game
