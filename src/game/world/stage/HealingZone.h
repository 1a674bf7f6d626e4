#pragma once

#include "engine/scene/Object.h"

namespace Game {
using namespace Engine;

class Hero;

// Heals the hero while he rests in it.
class HealingZone : public Component {
public:
    static void describe(Fields<HealingZone>& f) { f("m_content", &HealingZone::m_content); }

    void initialize(int healingZoneId, Vec3 position);
    void beginBattle();
    void endBattle() { m_coUpdate.stop(); }

private:
    void setHealingRange(float range);
    Routine coUpdate();
    bool isResting(const Hero& hero) const;
    static void popHealingEffect(const Hero& hero);

    Ref<Object> m_content;
    // A fraction of the maximum health.
    float m_healingPercent = 0;
    float m_sqrtHealingRange = 0;
    float m_healingInterval = 0;
    RoutineHandle m_coUpdate;
};

} // namespace Game
