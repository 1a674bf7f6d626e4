/*
 * Answers the questions that need several tables, or a choice between tables. Where the row class
 * names its table, the lookups go through rowOf and tableOf. Shops and card objects choose their
 * key at run time and go through getTable or getRow instead. The tables have to be loaded before
 * any of this is called, since tableOf takes its table as present.
 */
#include "game/table/GameTableHelper.h"

#include "game/table/AllTables.h"
#include "zelnor/system/FileHelper.h"

namespace Game {
namespace {

// None tells both callers to return null without a lookup. Currency has no table of its own here
// and uses the item table.
eTable cardObjectKey(eStatEffectMainObjectType mainObjectType) {
    switch (mainObjectType) {
    case eStatEffectMainObjectType::Hero: return eTable::Hero;
    case eStatEffectMainObjectType::Tower: return eTable::Tower;
    case eStatEffectMainObjectType::Soldier: return eTable::Soldier;
    case eStatEffectMainObjectType::Currency: return eTable::Item;
    case eStatEffectMainObjectType::Castle: return eTable::Castle;
    default: return eTable::None;
    }
}

} // namespace

std::string GameTableHelper::getString(int id) const {
    if (const auto row = rowOf<StringRow>(id))
        return row->text();
    Logx::error("Failed getString, Invalid string id {0}", id);
    return "";
}

std::string GameTableHelper::getString(std::string_view code) const {
    return tableOf<StringTable>().getString(code);
}

std::optional<std::string> GameTableHelper::getResourceName(IntKey resourceId) const {
    const auto row = rowOf<ResourceRow>(resourceId);
    return row ? std::optional(row->filename()) : std::nullopt;
}

std::optional<std::string> GameTableHelper::getResourcePath(IntKey resourceId) const {
    Logx::assertTrue(resourceId >= 1, "Invalid resource id {0}", resourceId.value);
    const auto row = rowOf<ResourceRow>(resourceId);
    if (!row)
        return std::nullopt;
    // Without a path id the file name is already the whole path. With one, a missing folder row
    // gives no path at all, not the bare file name.
    if (row->pathId() <= 0)
        return row->filename();
    const auto folder = rowOf<PathRow>(row->pathId());
    return folder ? std::optional(FileHelper::combine(folder->path(), row->filename())) : std::nullopt;
}

RowPtr<GameSettingRow> GameTableHelper::findRow(GameSettingRow::eType type) const {
    // Settings are found by their type and not by a row id, so the table's own search is used in
    // place of rowOf.
    return tableOf<GameSettingTable>().findRow(type);
}

RowPtr<ShopSettingRow> GameTableHelper::findRow(ShopSettingRow::eType type) const {
    return tableOf<ShopSettingTable>().findRow(type);
}

int GameTableHelper::getShopSettingIntValue(ShopSettingRow::eType type) const {
    return tableOf<ShopSettingTable>().toIntValue(type);
}

std::shared_ptr<const CurrencyShopTable> GameTableHelper::getCurrencyShopTable(eShop shopType) const {
    // Both shops use the same table class, so the class cannot tell which table is meant and the
    // key has to be chosen here.
    switch (shopType) {
    case eShop::Gold: return getTable<CurrencyShopTable>(eTable::GoldShop);
    case eShop::Gem: return getTable<CurrencyShopTable>(eTable::GemShop);
    default: return nullptr;
    }
}

RowPtr<CurrencyShopRow> GameTableHelper::getCurrencyShopRow(eShop shopType, int shopId) const {
    const auto shop = getCurrencyShopTable(shopType);
    // A shop type without a currency table ends here as null, just as the table lookup does.
    return shop ? shop->getRow(shopId) : nullptr;
}

RowPtr<StageDifficultyRow> GameTableHelper::findRow(int stageId, eStageDifficulty difficulty) const {
    return tableOf<StageDifficultyTable>().findRow(stageId, difficulty);
}

std::pair<RowPtr<StageRow>, RowPtr<StageDifficultyRow>> GameTableHelper::findRow(int chapterId, int stageNumber,
                                                                                 eStageDifficulty difficulty) const {
    const auto stage = tableOf<StageTable>().findRow(chapterId, stageNumber);
    // Test the two halves separately: a stage can be found while its row for this difficulty is
    // not. Without a stage the second lookup is skipped, as there is no id to search with.
    return {stage, stage ? findRow(stage->id(), difficulty) : nullptr};
}

std::vector<StageUnlockData> GameTableHelper::getStageUnlockDatas(int stageId) const {
    std::vector<StageUnlockData> unlocks;
    // Generic because the three lists hold different row classes, of which it needs only spriteId
    // and id. The entity type is stored along with them to tell which table the id belongs to. One
    // tower and two soldiers give three entries, the tower first.
    const auto append = [&](eEntity entityType, const auto& rows) {
        for (const auto& row : rows)
            unlocks.push_back({entityType, row->spriteId(), row->id()});
    };
    append(eEntity::Tower, tableOf<TowerTable>().getUnlockTowerRows(stageId));
    append(eEntity::Hero, tableOf<HeroTable>().getUnlockHeroRows(stageId));
    append(eEntity::Soldier, tableOf<SoldierTable>().getUnlockSoldierRows(stageId));
    return unlocks;
}

std::vector<int> GameTableHelper::getUnlockAllIds(int stageId, eEntity entityType) const {
    switch (entityType) {
    case eEntity::Hero: return tableOf<HeroTable>().getUnlockAllHeroIds(stageId);
    case eEntity::Tower: return tableOf<TowerTable>().getUnlockAllTowerIds(stageId);
    case eEntity::Soldier: return tableOf<SoldierTable>().getUnlockAllSoldierIds(stageId);
    default: return {};
    }
}

std::shared_ptr<const ICardObjectTable>
GameTableHelper::getCardObjectTable(eStatEffectMainObjectType mainObjectType) const {
    const eTable key = cardObjectKey(mainObjectType);
    // Asks for the interface, because the class behind it changes with the key.
    return key != eTable::None ? getTable<ICardObjectTable>(key) : nullptr;
}

std::shared_ptr<const ICardObjectRow> GameTableHelper::getCardObjectRow(eStatEffectMainObjectType mainObjectType,
                                                                        int objectId) const {
    const eTable key = cardObjectKey(mainObjectType);
    // The same id is looked up in a different table for each type, so type and id have to belong
    // together.
    return key != eTable::None ? getRow<ICardObjectRow>(key, objectId) : nullptr;
}

int GameTableHelper::findEquipmentFragmentItem(eGrade grade) const {
    // idOf turns a missing row into 0, which the assertion below then reports.
    const int id = idOf(tableOf<ItemTable>().findRow(eItem::EquipmentFragment, 0, grade));
    Logx::assertTrue(id != 0, "Failed findEquipmentFragmentItem grade {0}", grade);
    return id;
}

int GameTableHelper::getEquipmentToFragmentItem(int equipmentId) const {
    // Goes from the equipment to its base grade and from there to the item, so all equipment of
    // one base grade gives the same fragment.
    const eGrade grade = tableOf<EquipmentGradeTable>().getBaseGrade(equipmentId);
    Logx::assertTrue(grade != eGrade::None, "Failed getEquipmentToFragmentItem, equipmentId {0}", equipmentId);
    return findEquipmentFragmentItem(grade);
}

int GameTableHelper::getMaxEquipSlotCount(int heroLevel) const {
    return tableOf<EquipmentSlotTable>().getMaxSlotCount(heroLevel);
}

} // namespace Game
