#pragma once

#include "game/table/GameTableRow.h"
#include "game/table/LevelTable.h"

namespace Game {

// A kind of monster. Here and in the other units a skill trigger id of 0 stands for none.
class MonsterRow : public GameTableRow {
public:
    static constexpr eTable tableKey = eTable::Monster;

    void parse(TableCells& cells) override;

    int iconId() const { return m_iconId; }
    float scale() const { return m_scale; }
    bool isAirUnit() const { return m_isAirUnit; }
    eMonsterType monsterType() const { return m_monsterType; }
    eAttackType attackType() const { return m_attackType; }
    int bulletId() const { return m_bulletId; }
    int modelId() const { return m_modelId; }
    const LocalStats& stats() const { return m_stats; }
    int killRewardMineral() const { return m_killRewardMineral; }
    const std::vector<int>& skillTriggerIds() const { return m_skillTriggerIds; }
    int huntingValue() const { return m_huntingValue; }
    int deadSfxId() const { return m_deadSfxId; }
    int meleeAttackSfxId() const { return m_meleeAttackSfxId; }

    bool isBoss() const { return m_monsterType == eMonsterType::Boss; }
    // Its own stats together with those of the level.
    LocalStats getStats(int level) const;

private:
    int m_iconId = 0;
    float m_scale = 0;
    bool m_isAirUnit = false;
    eMonsterType m_monsterType{};
    eAttackType m_attackType{};
    int m_bulletId = 0;
    int m_modelId = 0;
    LocalStats m_stats;
    int m_killRewardMineral = 0;
    std::vector<int> m_skillTriggerIds;
    int m_huntingValue = 0;
    int m_deadSfxId = 0;
    int m_meleeAttackSfxId = 0;
};

class MonsterTable : public Table<MonsterRow> {
public:
    // For the idle mode. The debug settings can fix the choice.
    RowPtr<MonsterRow> findRandMonsterRow(bool isBossMonster) const;
};

// The stats of a monster at one level.
class MonsterLevelRow : public GameTableRow {
public:
    static constexpr eTable tableKey = eTable::MonsterLevel;

    void parse(TableCells& cells) override;

    int monsterId() const { return m_monsterId; }
    int level() const { return m_level; }
    const LocalStats& stats() const { return m_stats; }

private:
    int m_monsterId = 0;
    int m_level = 0;
    LocalStats m_stats;
};

class MonsterLevelTable : public LevelTable<MonsterLevelRow, &MonsterLevelRow::monsterId> {
public:
    // Null, with an error logged, when there is no such level.
    const LocalStats* findStats(int monsterId, int monsterLevel) const;
};

// The icon of a boss's alarm. The id is the monster's.
class BossRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::Boss;

    void parse(TableCells& cells) override;

    int alarmIconId() const { return m_alarmIconId; }

private:
    int m_alarmIconId = 0;
};

class BossTable : public Table<BossRow> {};

// A tower on the side of the monsters. It searches as far as it attacks.
class MonsterTowerRow : public GameTableRow {
public:
    static constexpr eTable tableKey = eTable::MonsterTower;

    void parse(TableCells& cells) override;

    int modelId() const { return m_modelId; }
    int bulletId() const { return m_bulletId; }
    int skillId() const { return m_skillId; }
    const LocalStats& stats() const { return m_stats; }
    float heroAttackMultiplier() const { return m_heroAttackMultiplier; }
    int attackPerHeroLevel() const { return m_attackPerHeroLevel; }
    int constructionTime() const { return m_constructionTime; }

    eAttackType getAttackType() const { return m_skillId != 0 ? eAttackType::Ranged : eAttackType::Melee; }

private:
    int m_modelId = 0;
    int m_bulletId = 0;
    int m_skillId = 0;
    LocalStats m_stats;
    float m_heroAttackMultiplier = 0;
    int m_attackPerHeroLevel = 0;
    int m_constructionTime = 0;
};

class MonsterTowerTable : public Table<MonsterTowerRow> {};

} // namespace Game
