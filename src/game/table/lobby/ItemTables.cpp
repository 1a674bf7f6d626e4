/*
 * Parses items and the equipment tables, and answers lookups by type, grade, currency and hero
 * level. ItemTable and EquipmentGradeTable each build an index in loadDone, one from currency to
 * item id and one from equipment id to base grade, and getCurrencyRow and getBaseGrade depend on
 * them. An item of equipment gets its grade through the second index, with its own id as the
 * equipment id.
 */
#include "game/table/lobby/ItemTables.h"

#include "game/table/GameTableHelper.h"
#include "game/table/WeightedDraw.h"

namespace Game {

void ItemRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_nameId, m_mainType, m_subType, m_isStack, m_grade, m_spriteId, m_bigSpriteId, m_descId);
}

eGrade ItemRow::getGrade() const {
    return isType(eItem::Equipment) ? tableOf<EquipmentGradeTable>().getBaseGrade(id()) : static_cast<eGrade>(m_grade);
}

std::shared_ptr<LocalItem> ItemRow::getLocalItem(std::int64_t count) const {
    // Passes the raw grade column, not the result of getGrade, which may differ for equipment.
    return std::make_shared<LocalItem>(id(), getType(), count, 1, 0, m_grade);
}

RowPtr<ItemRow> ItemTable::findRow(eItem mainType, IntKey subType) const {
    return findRow([&](const ItemRow& row) { return row.isType(mainType, subType); });
}

RowPtr<ItemRow> ItemTable::findRow(eItem mainType, IntKey subType, IntKey grade) const {
    return findRow([&](const ItemRow& row) { return row.isType(mainType, subType) && row.originalGrade() == grade; });
}

RowPtr<ItemRow> ItemTable::getCurrencyRow(eCurrency currencyType) const {
    const int* id = m_currencyIds.find(currencyType);
    return id ? getRow(*id) : nullptr;
}

void ItemTable::loadDone() {
    // A second item for the same currency is reported, since the index holds one item id per
    // currency.
    for (const auto& row : toList())
        if (row->isCurrency() && !m_currencyIds.insert(static_cast<eCurrency>(row->subType()), row->id()))
            Logx::error("{0}:{1}: currency {2} already has an item", row->file(), row->line(), row->subType());
}

void EquipmentSlotRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_unlockHeroLevel);
}

int EquipmentSlotTable::getMaxSlotCount(int heroLevel) const {
    const std::vector<int> ids = getSortIds();
    int count = static_cast<int>(ids.size());
    // Walks back from the highest id and stops at the first slot the hero has reached, so unlock
    // levels have to rise with the id. For levels 1, 10, 20 and 30, hero level 15 drops two slots
    // and leaves 2.
    while (count > 0 && getRow(ids[count - 1])->unlockHeroLevel() > heroLevel)
        --count;
    return count;
}

void EquipmentEnhanceRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_grade, m_fragmentId, m_fragmentValue, m_goldValue);
}

void EquipmentWeightRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_weightGold, m_weightGem);
}

int EquipmentWeightRow::getWeight(eEquipmentItemDrawType drawType) const {
    switch (drawType) {
    case eEquipmentItemDrawType::Premium: return m_weightGem;
    case eEquipmentItemDrawType::Normal: return m_weightGold;
    default: return 0;
    }
}

int EquipmentWeightTable::draw(eEquipmentItemDrawType drawType) const {
    return drawId(*this, [&](const EquipmentWeightRow& row) { return row.getWeight(drawType); });
}

void EquipmentGradeRow::parse(TableCells& cells) {
    StatEffectRow::parse(cells);
    cells.read(m_equipmentId, m_grade);
    parseStatEffects(cells, 2);
}

RowPtr<EquipmentGradeRow> EquipmentGradeTable::findRow(int equipmentId, eGrade grade) const {
    return findRow(
        [&](const EquipmentGradeRow& row) { return row.equipmentId() == equipmentId && row.grade() == grade; });
}

eGrade EquipmentGradeTable::getBaseGrade(int equipmentId) const {
    const eGrade* grade = m_baseGrades.find(equipmentId);
    return grade ? *grade : eGrade::Normal;
}

void EquipmentGradeTable::loadDone() {
    // Inserting an id that is already present leaves the old entry, so the equipment's first row
    // sets its base grade.
    for (const auto& row : toList())
        m_baseGrades.insert(row->equipmentId(), row->grade());
}

} // namespace Game
