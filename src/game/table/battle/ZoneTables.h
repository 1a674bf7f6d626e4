#pragma once

#include "game/table/GameTable.h"

namespace Game {

// A place on a map that heals the hero. The percent is kept as a fraction of the maximum health.
class HealingZoneRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::HealingZone;

    void parse(TableCells& cells) override;

    float healingPercent() const { return m_healingPercent; }
    float healingRange() const { return m_healingRange; }
    float healingInterval() const { return m_healingInterval; }

private:
    float m_healingPercent = 0;
    float m_healingRange = 0;
    float m_healingInterval = 0;
};

class HealingZoneTable : public Table<HealingZoneRow> {};

// A place that answers a crowd of our units with monsters. Only row 1 is read.
class ReactiveMonsterSpawnZoneRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::ReactiveMonsterSpawnZone;

    void parse(TableCells& cells) override;

    int minimumReactiveCount() const { return m_minimumReactiveCount; }
    int spawnPercentage() const { return m_spawnPercentage; }
    int spawnCoolTime() const { return m_spawnCoolTime; }
    float spawnRange() const { return m_spawnRange; }
    int respawnCoolTime() const { return m_respawnCoolTime; }

private:
    int m_minimumReactiveCount = 0;
    int m_spawnPercentage = 0;
    int m_spawnCoolTime = 0;
    float m_spawnRange = 0;
    int m_respawnCoolTime = 0;
};

class ReactiveMonsterSpawnZoneTable : public Table<ReactiveMonsterSpawnZoneRow> {};

} // namespace Game
