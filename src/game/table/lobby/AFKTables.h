#pragma once

#include "game/table/GameTableRow.h"
#include "game/table/system/SettingTables.h"

namespace Game {

// A tuning value of the idle mode.
class AFKSettingRow : public SettingRow {
public:
    NESTED_ENUM(eType, None, RespiteTime, BossMonsterEnterRoundInterval, IncMonsterAbilityRoundInterval,
                IncMonsterAbilityPercentage, IncTreasureBagProbability, DefaultOpenTreasureBagCount,
                TreasureBagUnlockGold);

    static constexpr eTable tableKey = eTable::AFKSetting;

    void parse(TableCells& cells) override;

    eType type() const { return m_type; }

private:
    eType m_type{};
};

class AFKSettingTable : public Table<AFKSettingRow> {
public:
    int getIntValue(AFKSettingRow::eType type) const;
    float getFloatValue(AFKSettingRow::eType type) const;
    bool isBossMonster(int round) const;
    // How much stronger the monsters of a round are.
    int incAbilityPercentage(int round) const;
};

// The stats of one kind of monster in the idle mode.
class AFKMonsterRow : public GameTableRow {
public:
    static constexpr eTable tableKey = eTable::AFKMonster;

    void parse(TableCells& cells) override;

    eMonsterType monsterType() const { return m_monsterType; }
    eAttackType attackType() const { return m_attackType; }
    const LocalStats& stats() const { return m_stats; }

private:
    eMonsterType m_monsterType{};
    eAttackType m_attackType{};
    LocalStats m_stats;
};

class AFKMonsterTable : public Table<AFKMonsterRow> {
public:
    using Table::findRow;
    RowPtr<AFKMonsterRow> findRow(eMonsterType monsterType, eAttackType attackType) const;
};

// The gold of a kill in the idle mode. Only row 1 is read.
class AFKRewardGoldRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::AFKRewardGold;

    void parse(TableCells& cells) override;

    int getRewardGold(int round, bool isBoss) const;

private:
    int m_baseNormalMonster = 0;
    int m_baseBossMonster = 0;
    int m_extraRoundInterval = 0;
    int m_extraNormalMonster = 0;
    int m_extraBossMonster = 0;
};

class AFKRewardGoldTable : public Table<AFKRewardGoldRow> {};

// Something that a treasure bag may hold.
class TreasureBagRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::TreasureBag;

    void parse(TableCells& cells) override;

    int weight() const { return m_weight; }
    int itemId() const { return m_itemId; }
    iMinMax counts() const { return m_counts; }

    // Drawn anew at every read.
    int itemCount() const { return m_counts.value(); }

private:
    int m_weight = 0;
    int m_itemId = 0;
    iMinMax m_counts;
};

class TreasureBagTable : public Table<TreasureBagRow> {
public:
    // (0, 0) when nothing can be drawn.
    IdCount getDrawItem() const;
};

} // namespace Game
