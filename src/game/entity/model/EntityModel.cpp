/*
 * Drives the visible side of an entity: its motions, the way it faces, its size and its fading
 * after death. initialize resets the state a pooled model kept from its last use, then readies the
 * animation. The animation, the radius marker and the flip target may each be missing from a
 * template, and the calls that need them then do nothing. Facing also affects motion, since
 * setMotion reads the direction to choose the attack.
 */
#include "game/entity/model/EntityModel.h"

#include "game/settings/GameSettings.h"
#include "zelnor/common/Callback.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

REGISTER_COMPONENT(EntityModel);

void EntityModel::describe(Fields<EntityModel>& f) {
    f("m_animation", &EntityModel::m_animation)("m_radiusObject", &EntityModel::m_radiusObject);
    f("m_aimTargetPosition", &EntityModel::m_aimTargetPosition)("m_center", &EntityModel::m_center);
    f("m_isLeftAttackMotion", &EntityModel::m_isLeftAttackMotion)("m_flipTarget", &EntityModel::m_flipTarget);
}

void EntityModel::Dispose() {
    if (m_animation)
        m_animation->Dispose();
    PoolObject::Dispose();
}

void EntityModel::initialize(const EntityData& data) {
    m_entityUuid = data.entityUuid;
    m_modelId = data.modelId;
    m_team = data.team;
    setDirection(eEntityDirection::None);
    setRadius();
    if (m_animation)
        m_animation->initialize();
}

void EntityModel::setRadius() {
    if (!m_radiusObject)
        return;
    // A marker at x = -1.5 on a model scaled by 2 gives a radius of 3 and a square of 9. Both are
    // stored, so a later change of scale needs another call.
    m_radius = std::abs(m_radiusObject->localPosition().x) * object().worldScale().x;
    m_sqrtRadius = m_radius * m_radius;
}

void EntityModel::setDirection(eEntityDirection direction) {
    // exchange returns the old direction, so the scale is written just when the direction changes.
    if (std::exchange(m_direction, direction) != direction)
        setFlip(direction);
}

void EntityModel::setFlip(eEntityDirection direction) {
    if (!m_flipTarget)
        return;
    Vec3 scale = m_flipTarget->localScale();
    // abs comes first so that a repeated call keeps the side: -2 facing left stays -2. None counts
    // as right.
    scale.x = std::abs(scale.x) * static_cast<float>(directionToSign(direction));
    m_flipTarget->setLocalScale(scale);
}

void EntityModel::setMotion(eEntityMotion motion, bool isLoop) {
    // Chosen when the motion starts; a later turn does not swap it. None takes Attack01 too.
    if (motion == eEntityMotion::Attack && m_isLeftAttackMotion && m_direction != eEntityDirection::Left)
        motion = eEntityMotion::Attack01;
    if (m_animation)
        m_animation->setMotion(motion, isLoop);
}

void EntityModel::setNextMotion(eEntityMotion motion, bool isLoop, bool isResetMotionType) {
    if (m_animation)
        m_animation->setNextMotion(motion, isLoop, isResetMotionType);
}

void EntityModel::setMotionEvent(eEntityMotionEvent motionEvent, std::function<void()> callback) {
    if (m_animation)
        m_animation->setEvent(motionEvent, std::move(callback));
}

void EntityModel::setAttackSpeed(float attackSpeed) {
    if (m_animation)
        m_animation->setAttackSpeed(attackSpeed);
}

// Without an animation the Dead time is 0 and the fade begins at once.
Routine EntityModel::coDeadDisappear(std::function<void()> callback) {
    if (const float deadTime = getMotionTime(eEntityMotion::Dead); deadTime > 0)
        co_await waitSeconds(deadTime);
    const float fadeTime = GameSettings::instance()->entity().agent.deadDisappearTime;
    for (float elapsed = 0; elapsed < fadeTime;) {
        elapsed += TimeHelper::deltaTime();
        // With a fade of 0.5 s, the alpha after 0.2 s is 0.6. The clamp keeps the last frame from
        // going below 0.
        setModelColor(Color().withAlpha(std::max(1 - elapsed / fadeTime, 0.f)));
        co_await nextFrame();
    }
    callIfSet(callback);
}

} // namespace Game
