#pragma once

#include "game/table/CardObject.h"
#include "game/table/GameTableRow.h"
#include "game/table/LevelTable.h"

namespace Game {

// The columns that heroes and soldiers share. Each table reads them in its own order.
class FighterRow : public TableRow, public ICardObjectRow {
public:
    int nameId() const override { return m_nameId; }
    eAttackType attackType() const { return m_attackType; }
    const std::vector<int>& skillTriggerIds() const { return m_skillTriggerIds; }
    int bulletId() const { return m_bulletId; }
    int modelId() const { return m_modelId; }
    int spriteId() const override { return m_spriteId; }
    int unlockStageId() const { return m_unlockStageId; }
    int skeletonGraphicId() const { return m_skeletonGraphicId; }
    int meleeAttackSfxId() const { return m_meleeAttackSfxId; }

protected:
    int m_nameId = 0;
    eAttackType m_attackType{};
    std::vector<int> m_skillTriggerIds;
    int m_bulletId = 0;
    int m_modelId = 0;
    int m_spriteId = 0;
    int m_unlockStageId = 0;
    int m_skeletonGraphicId = 0;
    int m_meleeAttackSfxId = 0;
};

// A hero. It costs gold once its unlock stage is open, and gems before.
class HeroRow : public FighterRow {
public:
    static constexpr eTable tableKey = eTable::Hero;

    void parse(TableCells& cells) override;

    int skillId() const { return m_skillId; }
    int orderGold() const { return m_orderGold; }
    int orderGem() const { return m_orderGem; }

private:
    int m_skillId = 0;
    int m_orderGold = 0;
    int m_orderGem = 0;
};

class HeroTable : public CardObjectTable<HeroRow> {
public:
    RowList<HeroRow> getUnlockHeroRows(int stageId) const { return unlockedAt(*this, stageId); }
    std::vector<int> getUnlockAllHeroIds(int stageId) const { return unlockedUpTo(*this, stageId); }
};

// The stats of a hero at one level, and the price of the next.
class HeroUpgradeRow : public GameTableRow {
public:
    static constexpr eTable tableKey = eTable::HeroUpgrade;

    void parse(TableCells& cells) override;

    int heroId() const { return m_heroId; }
    int level() const { return m_level; }
    const LocalStats& stats() const { return m_stats; }
    int needGold() const { return m_needGold; }

private:
    int m_heroId = 0;
    int m_level = 0;
    LocalStats m_stats;
    int m_needGold = 0;
};

class HeroUpgradeTable : public LevelTable<HeroUpgradeRow, &HeroUpgradeRow::heroId>, public IUpgradeTable {
public:
    void findStats(int heroId, int heroLevel, const StatsCallback& callback) const override;
};

// The price of bringing a dead hero back during a wave, whose number is the id.
class HeroSpawnRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::HeroSpawn;

    void parse(TableCells& cells) override;

    int wave() const { return m_wave; }
    int mineral() const { return m_mineral; }

private:
    int m_wave = 0;
    int m_mineral = 0;
};

class HeroSpawnTable : public Table<HeroSpawnRow> {};

// A kind of soldier.
class SoldierRow : public FighterRow {
public:
    static constexpr eTable tableKey = eTable::Soldier;

    void parse(TableCells& cells) override;

    int energyForSpawn() const { return m_energyForSpawn; }
    int deadSfxId() const { return m_deadSfxId; }

private:
    int m_energyForSpawn = 0;
    int m_deadSfxId = 0;
};

class SoldierTable : public CardObjectTable<SoldierRow> {
public:
    RowList<SoldierRow> getUnlockSoldierRows(int stageId) const { return unlockedAt(*this, stageId); }
    std::vector<int> getUnlockAllSoldierIds(int stageId) const { return unlockedUpTo(*this, stageId); }
};

// The stats of a soldier at one level, and the price of the next.
class SoldierUpgradeRow : public GameTableRow {
public:
    static constexpr eTable tableKey = eTable::SoldierUpgrade;

    void parse(TableCells& cells) override;

    int soldierId() const { return m_soldierId; }
    int level() const { return m_level; }
    int needUpgradeGold() const { return m_needUpgradeGold; }
    const LocalStats& stats() const { return m_stats; }

private:
    int m_soldierId = 0;
    int m_level = 0;
    int m_needUpgradeGold = 0;
    LocalStats m_stats;
};

class SoldierUpgradeTable : public LevelTable<SoldierUpgradeRow, &SoldierUpgradeRow::soldierId>, public IUpgradeTable {
public:
    void findStats(int soldierId, int soldierLevel, const StatsCallback& callback) const override;
};

// The background of a soldier's button for a range of energy costs.
class BgByEnergyForSpawnRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::BgByEnergyForSpawn;

    void parse(TableCells& cells) override;

    iMinMax energyRange() const { return m_energyRange; }
    int spriteId() const { return m_spriteId; }

    bool isInRange(int energy) const { return m_energyRange.isIn(energy); }

private:
    iMinMax m_energyRange;
    int m_spriteId = 0;
};

class BgByEnergyForSpawnTable : public Table<BgByEnergyForSpawnRow> {
public:
    // 0 when no range holds the energy.
    int getSpriteId(int energy) const;
};

// How fast energy for soldiers charges at one level, which is the id.
class EnergyUpgradeRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::EnergyUpgrade;

    void parse(TableCells& cells) override;

    float energyPerSecond() const { return m_energyPerSecond; }
    int mineralForNextLevel() const { return m_mineralForNextLevel; }
    int nextId() const { return m_nextId; }

    // Seconds for one point of energy.
    float getChargeTime(float addEnergyPerSecond) const { return 1 / (m_energyPerSecond + addEnergyPerSecond); }

private:
    float m_energyPerSecond = 0;
    int m_mineralForNextLevel = 0;
    int m_nextId = 0;
};

class EnergyUpgradeTable : public Table<EnergyUpgradeRow> {};

class MinerRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::Miner;

    void parse(TableCells& cells) override;

    int modelId() const { return m_modelId; }

private:
    int m_modelId = 0;
};

class MinerTable : public Table<MinerRow> {};

// A base for the row of a unit whose stats do not depend on a level.
class CharacterRow : public GameTableRow {
public:
    const LocalStats& stats() const { return m_stats; }
    int modelId() const { return m_modelId; }
    int bulletId() const { return m_bulletId; }

protected:
    void parseStats(TableCells& cells);

    eAttackType m_attackType{};
    LocalStats m_stats;
    int m_modelId = 0;
    int m_bulletId = 0;
};

} // namespace Game
