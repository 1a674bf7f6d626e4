#pragma once

#include "game/table/CardObject.h"
#include "game/table/GameTableRow.h"
#include "game/table/LevelTable.h"

namespace Game {

// A castle, ours or the monsters'.
class CastleRow : public TableRow, public ICardObjectRow {
public:
    static constexpr eTable tableKey = eTable::Castle;

    void parse(TableCells& cells) override;

    int nameId() const override { return m_nameId; }
    int spriteId() const override { return m_spriteId; }
    int modelId() const { return m_modelId; }

private:
    int m_nameId = 0;
    int m_spriteId = 0;
    int m_modelId = 0;
};

class CastleTable : public CardObjectTable<CastleRow> {};

// A level of our castle, which is the id, and the price of the next.
class CastleUpgradeRow : public GameTableRow {
public:
    static constexpr eTable tableKey = eTable::CastleUpgrade;

    void parse(TableCells& cells) override;

    int level() const { return m_level; }
    const LocalStats& castleStats() const { return m_castleStats; }
    const LocalStats& minerStats() const { return m_minerStats; }
    int needMineral() const { return m_needMineral; }

    int getNeedMineral(int reductionPercent) const;
    // With the health that the account's level gives.
    void getCastleStats(const StatsCallback& callback) const;

private:
    int m_level = 0;
    LocalStats m_castleStats;
    LocalStats m_minerStats;
    int m_needMineral = 0;
};

class CastleUpgradeTable : public Table<CastleUpgradeRow>, public IUpgradeTable {
public:
    // The stats of the miners and of the castle together. All castles share their levels.
    void findStats(int id, int castleLevel, const StatsCallback& callback) const override;
    int maxLevel() const { return m_maxLevel; }
    bool isMaxLevel(int level) const { return level >= m_maxLevel; }

private:
    void loadDone() override { m_maxLevel = rowCount() > 0 ? getLastRow()->level() : 0; }

    int m_maxLevel = 0;
};

class MineRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::Mine;

    void parse(TableCells& cells) override;

    int modelId() const { return m_modelId; }

private:
    int m_modelId = 0;
};

class MineTable : public Table<MineRow> {};

// A kind of tower that the player builds.
class TowerRow : public GameTableRow, public ICardObjectRow {
public:
    static constexpr eTable tableKey = eTable::Tower;

    void parse(TableCells& cells) override;

    int nameId() const override { return m_nameId; }
    int spriteId() const override { return m_spriteId; }
    int orderMineral() const { return m_orderMineral; }
    const LocalStats& stats() const { return m_stats; }
    int bulletId() const { return m_bulletId; }
    int skillId() const { return m_skillId; }
    const std::vector<int>& skillTriggerIds() const { return m_skillTriggerIds; }
    int unlockStageId() const { return m_unlockStageId; }
    int constructionTime() const { return m_constructionTime; }
    int skeletonGraphicId() const { return m_skeletonGraphicId; }

    eAttackType getAttackType() const { return m_skillId != 0 ? eAttackType::Ranged : eAttackType::Melee; }
    int getOrderMineral(int reductionPercent) const;
    int getRepairMineral() const;
    // Of the price that was paid.
    int getRefundMineral(int orderMineral) const;

private:
    int m_nameId = 0;
    int m_spriteId = 0;
    int m_orderMineral = 0;
    LocalStats m_stats;
    int m_bulletId = 0;
    int m_skillId = 0;
    std::vector<int> m_skillTriggerIds;
    int m_unlockStageId = 0;
    int m_constructionTime = 0;
    int m_skeletonGraphicId = 0;
};

class TowerTable : public CardObjectTable<TowerRow> {
public:
    RowList<TowerRow> getUnlockTowerRows(int stageId) const { return unlockedAt(*this, stageId); }
    std::vector<int> getUnlockAllTowerIds(int stageId) const { return unlockedUpTo(*this, stageId); }
};

// The stats of a tower at one level, and the price of the next.
class TowerUpgradeRow : public GameTableRow {
public:
    static constexpr eTable tableKey = eTable::TowerUpgrade;

    void parse(TableCells& cells) override;

    int towerId() const { return m_towerId; }
    int level() const { return m_level; }
    const LocalStats& stats() const { return m_stats; }
    int needMineral() const { return m_needMineral; }

    int getNeedMineral(int reductionPercent) const;
    // With the health that the account's level gives.
    void getStats(const StatsCallback& callback) const;

private:
    int m_towerId = 0;
    int m_level = 0;
    LocalStats m_stats;
    int m_needMineral = 0;
};

class TowerUpgradeTable : public LevelTable<TowerUpgradeRow, &TowerUpgradeRow::towerId>, public IUpgradeTable {
public:
    void findStats(int towerId, int towerLevel, const StatsCallback& callback) const override;
};

// How a tower and its bullets look in a range of levels.
class TowerModelRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::TowerModel;

    void parse(TableCells& cells) override;

    int towerId() const { return m_towerId; }
    iMinMax levelRange() const { return m_levelRange; }
    int modelId() const { return m_modelId; }
    int bulletModelIndex() const { return m_bulletModelIndex; }

    bool isInLevel(int level) const { return m_levelRange.isIn(level); }

private:
    int m_towerId = 0;
    iMinMax m_levelRange;
    int m_modelId = 0;
    int m_bulletModelIndex = 0;
};

class TowerModelTable : public Table<TowerModelRow> {
public:
    using Table::findRow;
    // Null, with an error logged, when no range holds the level.
    RowPtr<TowerModelRow> findRow(int towerId, int towerLevel) const;
};

} // namespace Game
