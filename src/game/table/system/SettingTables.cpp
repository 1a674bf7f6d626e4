/*
 * Turns the text of a setting into numbers and works out the shop's draw prices and advert limits.
 * Rows keep the raw text and convert it at every call; the shop table finds a row by its type,
 * then lets the row convert. A shop setting without a row counts as 0 there.
 */
#include "game/table/system/SettingTables.h"

#include "zelnor/text/StringHelper.h"

namespace Game {

int SettingRow::toIntValue() const {
    return StringHelper::toInt32(m_value);
}

float SettingRow::toFloatValue() const {
    return StringHelper::toSingle(m_value);
}

BigInteger SettingRow::toBigIntegerValue() const {
    return StringHelper::toBigInt(m_value);
}

void GameSettingRow::parse(TableCells& cells) {
    SettingRow::parse(cells);
    cells.read(m_value);
}

void ShopSettingRow::parse(TableCells& cells) {
    SettingRow::parse(cells);
    cells.read(m_value);
}

fMinMax ShopSettingRow::getFMinMax() const {
    std::vector<float> values;
    for (const std::string_view piece : split(m_value, ','))
        values.push_back(StringHelper::toSingle(piece));
    return fMinMax(values);
}

int ShopSettingTable::toIntValue(ShopSettingRow::eType type) const {
    const auto row = findRow(type);
    return row ? row->toIntValue() : 0;
}

int ShopSettingTable::getCurrencyShopDailyAdLimit(eShop shopType) const {
    switch (shopType) {
    case eShop::Gold: return toIntValue(ShopSettingRow::eType::GoldShopDailyAdLimit);
    case eShop::Gem: return toIntValue(ShopSettingRow::eType::GemShopDailyAdLimit);
    default: return 0;
    }
}

// The price is linear in the count: at 30 gems a draw, ten Premium draws cost 300.
int ShopSettingTable::getEquipmentDrawPrice(eEquipmentItemDrawType drawType, int drawCount) const {
    switch (drawType) {
    case eEquipmentItemDrawType::Premium: return drawCount * toIntValue(ShopSettingRow::eType::EquipmentOneDrawGem);
    case eEquipmentItemDrawType::Normal: return drawCount * toIntValue(ShopSettingRow::eType::EquipmentOneDrawGold);
    default: return 0;
    }
}

} // namespace Game
