/*
 * Heals the hero at a fixed interval while he stands in the zone, alive and out of combat.
 * Initialize reads the interval, the share of health and the range from the zone's table row, and
 * beginBattle starts a routine that runs until endBattle stops it.
 */
#include "game/world/stage/HealingZone.h"

#include "game/entity/EntityHelper.h"
#include "game/entity/character/Hero.h"
#include "game/helper/GamePoolHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/ZoneTables.h"

namespace Game {

REGISTER_COMPONENT(HealingZone);

void HealingZone::initialize(int healingZoneId, Vec3 position) {
    object().setPosition(position);
    const auto row = rowOf<HealingZoneRow>(healingZoneId);
    m_healingInterval = row->healingInterval();
    m_healingPercent = row->healingPercent();
    setHealingRange(row->healingRange());
}

void HealingZone::setHealingRange(float range) {
    // Holds the square of the range, whatever its name says, so that isResting needs no root. A
    // range of 3 gives 9: an offset of (2, 2, 0) has 8 and is inside, one of (3, 1, 0) has 10 and
    // is not.
    m_sqrtHealingRange = range * range;
    m_content->setLocalScale({range, range, 1});
}

void HealingZone::beginBattle() {
    // A second routine would heal twice in each interval.
    if (!m_coUpdate.isRunning())
        m_coUpdate = startRoutine(coUpdate());
}

Routine HealingZone::coUpdate() {
    while (true) {
        if (const Ref<Hero> hero = EntityHelper::instance()->getHero(); hero && isResting(*hero)) {
            // With a share of 0.05, a hero of 200 maximum health gains 10 each time, however hurt
            // he is.
            hero->setHealing(hero->getMaxHealth() * m_healingPercent);
            popHealingEffect(*hero);
        }
        // Outside the test on purpose: without a wait in every pass, the loop would never give the
        // frame back while no hero rests here. The first check comes before any wait.
        co_await waitSeconds(m_healingInterval);
    }
}

bool HealingZone::isResting(const Hero& hero) const {
    const Vec3 offset = hero.position() - object().position();
    return !hero.isDead() && !hero.isCombatState() && glm::dot(offset, offset) <= m_sqrtHealingRange;
}

void HealingZone::popHealingEffect(const Hero& hero) {
    GamePoolHelper::getInstance()->popEffect(eResource::Eff_Healing, hero.position());
}

} // namespace Game
