/*
 * Looks once a second for heroes and soldiers of team A around the zone, and has
 * AdditionalMonsterSpawnSystem answer a large enough group. After an answer the zone rests for the
 * respawn cool time, in which it does not count at all. Range, threshold, percentage and times
 * come from the zone table in initialize(), which has to run before the battle.
 */
#include "game/world/stage/ReactiveMonsterSpawnZone.h"

#include "game/quadtree/GameQuadTreeHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/ZoneTables.h"
#include "game/world/stage/AdditionalMonsterSpawnSystem.h"

namespace Game {

REGISTER_COMPONENT(ReactiveMonsterSpawnZone);

void ReactiveMonsterSpawnZone::initialize(Vec3 position) {
    object().setPosition(position);
    const auto row = rowOf<ReactiveMonsterSpawnZoneRow>(1);
    m_minimumReactiveCount = row->minimumReactiveCount();
    m_spawnPercentage = row->spawnPercentage();
    m_spawnCoolTime = row->spawnCoolTime();
    m_respawnCoolTime = row->respawnCoolTime();
    setRange(row->spawnRange());
}

void ReactiveMonsterSpawnZone::setRange(float range) {
    m_range = range;
    m_content->setLocalScale({range, range, 1});
}

Routine ReactiveMonsterSpawnZone::coUpdate() {
    constexpr float tick = 1;
    while (true) {
        if (m_isRespawnCoolTime) {
            m_isRespawnCoolTime = !m_updateTimer.update(tick);
        } else if (const int count = countIntruders(); count >= m_minimumReactiveCount) {
            co_await waitSeconds(static_cast<float>(m_spawnCoolTime));
            // Uses the count from before the wait, so units that leave or arrive meanwhile change
            // nothing.
            spawn(count);
            startRespawnTimer();
        }
        co_await waitSeconds(tick);
    }
}

int ReactiveMonsterSpawnZone::countIntruders() const {
    const auto found = QuadTreeHelper::instance()->searchEntityUuids(
        eTeam::A, {toInt(eEntity::Hero), toInt(eEntity::Soldier)}, object().position(), m_range, m_range, false, 0);
    return static_cast<int>(found.size());
}

void ReactiveMonsterSpawnZone::spawn(int reactiveCount) const {
    // Whole-number division drops the fraction: 5 units at 50 percent give 250 / 100, which is 2.
    AdditionalMonsterSpawnSystem::instance()->spawnOverload(reactiveCount * m_spawnPercentage / 100);
}

void ReactiveMonsterSpawnZone::startRespawnTimer() {
    m_isRespawnCoolTime = true;
    m_updateTimer.initialize(static_cast<float>(m_respawnCoolTime));
}

} // namespace Game
