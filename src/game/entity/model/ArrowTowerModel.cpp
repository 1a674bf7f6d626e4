/*
 * Passes what the tower is told on to a second animation, the bow, and holds a shot back while the
 * bow turns. Nothing may be fired before initialize, which finds the object that the aiming
 * routine rotates. fireBullet just starts that routine, and the base class launches the shot at
 * the routine's end.
 */
#include "game/entity/model/ArrowTowerModel.h"

#include "game/entity/EntityHelper.h"
#include "zelnor/time/TimeHelper.h"
#include "zelnor/value/MathHelper.h"

namespace Game {

REGISTER_COMPONENT(ArrowTowerModel);

void ArrowTowerModel::describe(Fields<ArrowTowerModel>& f) {
    f("m_bowAnimation", &ArrowTowerModel::m_bowAnimation)("m_bowRotationTime", &ArrowTowerModel::m_bowRotationTime);
}

void ArrowTowerModel::initialize(const EntityData& data) {
    OurTowerModel::initialize(data);
    m_bowAnimation->initialize();
    m_bowTransform = m_bowAnimation->object();
}

void ArrowTowerModel::setMotion(eEntityMotion motion, bool isLoop) {
    OurTowerModel::setMotion(motion, isLoop);
    m_bowAnimation->setMotion(motion, isLoop);
}

void ArrowTowerModel::setMotionEvent(eEntityMotionEvent motionEvent, std::function<void()> callback) {
    // The base gets a copy and the bow the original. In the other order the base would be handed a
    // moved-from callback.
    OurTowerModel::setMotionEvent(motionEvent, callback);
    m_bowAnimation->setEvent(motionEvent, std::move(callback));
}

void ArrowTowerModel::setAttackSpeed(float attackSpeed) {
    OurTowerModel::setAttackSpeed(attackSpeed);
    m_bowAnimation->setAttackSpeed(attackSpeed);
}

void ArrowTowerModel::fireBullet(const Agent& agent, const UuidSet& targetUuids, int customBulletId) {
    if (targetUuids.empty())
        return;
    m_coAimBowAtTarget.stop();
    m_coAimBowAtTarget = startRoutine(coAimBowAtTarget(agent, targetUuids, customBulletId));
}

// Takes the agent and the uuids by value, because the routine outlives the call that started it.
Routine ArrowTowerModel::coAimBowAtTarget(Ref<const Agent> agent, UuidSet targetUuids, int customBulletId) {
    // If the target can't be found, the bow stays as it is and the shot leaves without delay.
    if (const Ref<Agent> target = findAgent(*targetUuids.begin())) {
        const Quat start = m_bowTransform->rotation();
        // Worked out once, so the bow does not follow a target that moves during the turn.
        const Quat aim =
            MathHelper::getTargetRotation(normalized(Vec2(target->position() - m_bowTransform->position())));
        for (float elapsed = 0; elapsed < m_bowRotationTime;) {
            elapsed += TimeHelper::deltaTime();
            // With 0.2 s and frames of 0.08 s the fractions are 0.4, 0.8 and 1, the last one
            // clamped from 1.2.
            m_bowTransform->setRotation(glm::slerp(start, aim, std::min(elapsed / m_bowRotationTime, 1.f)));
            co_await nextFrame();
        }
    }
    OurTowerModel::fireBullet(*agent, targetUuids, customBulletId);
}

} // namespace Game
