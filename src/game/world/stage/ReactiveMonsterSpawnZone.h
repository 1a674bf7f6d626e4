/*
 * Declares the component that watches the area around a position during a battle. initialize()
 * places it and reads its limits, beginBattle() starts the watching routine, and endBattle() stops
 * it wherever it stands, even in the wait before a spawn.
 */
#pragma once

#include "engine/scene/Object.h"
#include "zelnor/time/UpdateTimer.h"

namespace Game {
using namespace Engine;

// Lies around the monsters' castle, and answers a crowd of our units with monsters in proportion.
class ReactiveMonsterSpawnZone : public Component {
public:
    static void describe(Fields<ReactiveMonsterSpawnZone>& f) { f("m_content", &ReactiveMonsterSpawnZone::m_content); }

    void onCreated() override { m_content->setActive(false); }

    void initialize(Vec3 position);
    void beginBattle() { startRoutine(coUpdate()); }
    void endBattle() { stopAllRoutines(); }

private:
    void setRange(float range);
    Routine coUpdate();
    int countIntruders() const;
    void spawn(int reactiveCount) const;
    void startRespawnTimer();

    Ref<Object> m_content;
    float m_range = 0;
    int m_minimumReactiveCount = 0;
    int m_spawnPercentage = 0;
    int m_spawnCoolTime = 0;
    int m_respawnCoolTime = 0;
    // Outlives endBattle(), so a rest that was cut off goes on after the next beginBattle().
    bool m_isRespawnCoolTime = false;
    Zelnor::UpdateTimer m_updateTimer;
};

} // namespace Game
