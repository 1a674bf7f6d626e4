/*
 * Holds game and shop tuning values as rows keyed by an enum, so code asks for a setting by type
 * instead of by number. Both row classes share one text field and its converters. A table's
 * findRow gives the row, whose converter then parses the text.
 */
#pragma once

#include "game/table/GameTable.h"

namespace Game {

// One tuning value, kept as text and converted at each read. The id is the setting's type.
class SettingRow : public TableRow {
public:
    const std::string& value() const { return m_value; }
    int toIntValue() const;
    float toFloatValue() const;
    BigInteger toBigIntegerValue() const;

protected:
    // Filled by the parse of the derived classes, after the base columns; a new kind of setting
    // row has to read it too.
    std::string m_value;
};

class GameSettingRow : public SettingRow {
public:
    // An enumerator is passed to getRow as the row id, so its value has to match the id in the
    // table; reordering the names would pair settings with the wrong rows.
    NESTED_ENUM(eType, None, OneMiningMineral, AdEnergyChargeCoolTime, UnlockEquipmentAccountLevel, NonCombatTime,
                AdMineral, BaseMineralForRedrawCard, IncPercentageMineralForRedrawCard, MineralToDrawCard,
                ChainAttackSkillInterval, CardRevealCount, SpecialCardOrderGem, EncourageCardOrderGem, MaxHuntingValue,
                TowerRepairCostPercentage, TowerUndeployRefundPerceentage, ContinueBattleGem,
                ContinueBattleChargeEnergy, SeasonPassExpPerLevel, SeasonPassExpBuyGem, TowerReconstrutionTime,
                TowerReconstructionCostPercentage, TowerAutoRepairPercentage, ContinueBattleCount, AFKCoolTime,
                TowerHealthWarningPercentage, MaxDisplayRank, ThisWeekRankRequestCoolTime, MaxChapterThatShowUpgradeTip,
                AdGetMineralCoolTime, StartBattleCountDown, EnableIncMaxEnergyCount, IncMaxEnergyValue,
                AdIncMaxEnergyCoolTime);

    static constexpr eTable tableKey = eTable::GameSetting;

    void parse(TableCells& cells) override;
};

class GameSettingTable : public Table<GameSettingRow> {
public:
    RowPtr<GameSettingRow> findRow(GameSettingRow::eType type) const { return getRow(type); }
};

class ShopSettingRow : public SettingRow {
public:
    NESTED_ENUM(eType, None, GeneralShopRenewalTime, GeneralShopRenewalDailyLimit, GeneralShopRenewalPrice,
                GeneralShopItemPriceMultiplierMinMax, PackageShopCheckBonusGem, DrawNumberUntilLegendary,
                GoldShopDailyAdLimit, GemShopDailyAdLimit, EquipmentOneDrawGem, EquipmentOneDrawGold);

    static constexpr eTable tableKey = eTable::ShopSetting;

    void parse(TableCells& cells) override;

    // Reads "min,max", or one number for both.
    fMinMax getFMinMax() const;
};

class ShopSettingTable : public Table<ShopSettingRow> {
public:
    RowPtr<ShopSettingRow> findRow(ShopSettingRow::eType type) const { return getRow(type); }
    // 0 when the setting has no row, so callers cannot tell that from a stored 0.
    int toIntValue(ShopSettingRow::eType type) const;
    int getCurrencyShopDailyAdLimit(eShop shopType) const;
    // Gives only the amount; the draw type decides the currency, gems for Premium and gold for
    // Normal. Other types give 0.
    int getEquipmentDrawPrice(eEquipmentItemDrawType drawType, int drawCount) const;
};

} // namespace Game
