#pragma once

#include "game/table/CardObject.h"
#include "game/table/StatEffectRow.h"
#include "zelnor/store/LocalItem.h"

namespace Game {

// A currency, an equipment fragment or a piece of equipment. The sub type of a currency is its eCurrency.
class ItemRow : public TableRow, public ICardObjectRow {
public:
    static constexpr eTable tableKey = eTable::Item;

    void parse(TableCells& cells) override;

    int nameId() const override { return m_nameId; }
    eItem mainType() const { return m_mainType; }
    int subType() const { return m_subType; }
    bool isStack() const { return m_isStack; }
    int originalGrade() const { return m_grade; }
    int spriteId() const override { return m_spriteId; }
    int descId() const { return m_descId; }

    int bigSpriteId() const { return m_bigSpriteId != 0 ? m_bigSpriteId : m_spriteId; }
    bool isCurrency() const { return isType(eItem::Currency); }
    bool isType(eItem mainType) const { return m_mainType == mainType; }
    bool isType(eItem mainType, IntKey subType) const { return isType(mainType) && m_subType == subType; }
    LocalItem::Type getType() const { return {m_mainType, m_subType}; }
    // Of equipment its base grade, of anything else the grade column.
    eGrade getGrade() const;
    std::shared_ptr<LocalItem> getLocalItem(std::int64_t count) const;

private:
    int m_nameId = 0;
    eItem m_mainType{};
    int m_subType = 0;
    bool m_isStack = false;
    int m_grade = 0;
    int m_spriteId = 0;
    int m_bigSpriteId = 0;
    int m_descId = 0;
};

class ItemTable : public CardObjectTable<ItemRow> {
public:
    using Table::findRow;
    RowPtr<ItemRow> findRow(LocalItem::Type type) const { return findRow(static_cast<eItem>(type.main), type.sub); }
    RowPtr<ItemRow> findRow(eItem mainType, IntKey subType) const;
    RowPtr<ItemRow> findRow(eItem mainType, IntKey subType, IntKey grade) const;
    RowPtr<ItemRow> getCurrencyRow(eCurrency currencyType) const;

private:
    void loadDone() override;

    OrderedMap<eCurrency, int> m_currencyIds;
};

// The hero level that opens a slot. The id is the slot's number.
class EquipmentSlotRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::EquipmentSlot;

    void parse(TableCells& cells) override;

    int unlockHeroLevel() const { return m_unlockHeroLevel; }

private:
    int m_unlockHeroLevel = 0;
};

class EquipmentSlotTable : public Table<EquipmentSlotRow> {
public:
    int getMaxSlotCount(int heroLevel) const;
};

// The price of raising equipment by one grade. The id is the grade it has.
class EquipmentEnhanceRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::EquipmentEnhance;

    void parse(TableCells& cells) override;

    eGrade grade() const { return m_grade; }
    int fragmentId() const { return m_fragmentId; }
    int fragmentValue() const { return m_fragmentValue; }
    int goldValue() const { return m_goldValue; }

private:
    eGrade m_grade{};
    int m_fragmentId = 0;
    int m_fragmentValue = 0;
    int m_goldValue = 0;
};

class EquipmentEnhanceTable : public Table<EquipmentEnhanceRow> {};

// How likely a piece of equipment is in each draw. The id is the item's.
class EquipmentWeightRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::EquipmentWeight;

    void parse(TableCells& cells) override;

    int weightGold() const { return m_weightGold; }
    int weightGem() const { return m_weightGem; }

    int getWeight(eEquipmentItemDrawType drawType) const;

private:
    int m_weightGold = 0;
    int m_weightGem = 0;
};

class EquipmentWeightTable : public Table<EquipmentWeightRow> {
public:
    // An equipment id; 0 when nothing can be drawn.
    int draw(eEquipmentItemDrawType drawType) const;
};

// What a piece of equipment does at one grade.
class EquipmentGradeRow : public StatEffectRow {
public:
    static constexpr eTable tableKey = eTable::EquipmentGrade;

    void parse(TableCells& cells) override;

    int equipmentId() const { return m_equipmentId; }
    eGrade grade() const { return m_grade; }

private:
    int m_equipmentId = 0;
    eGrade m_grade{};
};

class EquipmentGradeTable : public Table<EquipmentGradeRow> {
public:
    using Table::findRow;
    RowPtr<EquipmentGradeRow> findRow(int equipmentId, eGrade grade) const;
    // The grade of the equipment's first line; Normal when it has none.
    eGrade getBaseGrade(int equipmentId) const;

private:
    void loadDone() override;

    OrderedMap<int, eGrade> m_baseGrades;
};

} // namespace Game
