/*
 * Times a skill's strike and the end of its visual. With an animator, initialize only places the
 * object, and the animation's events bring the damage and the disposal. Without one, two routines
 * do this from the damage delay and the duration.
 */
#include "game/skill/SkillEffect.h"

#include "zelnor/common/Callback.h"

namespace Game {

REGISTER_COMPONENT(SkillEffect);

void SkillEffect::describe(Fields<SkillEffect>& f) {
    f("m_damageDelay", &SkillEffect::m_damageDelay)("m_animator", &SkillEffect::m_animator);
    f.method("onAnimationDamageEvent", &SkillEffect::onAnimationDamageEvent);
    f.method("onAnimationEndEvent", &SkillEffect::onAnimationEndEvent);
}

void SkillEffect::initialize(Vec3 position, float duration, float radius1, float radius2,
                             std::function<void()> damageCallback) {
    m_radius1 = radius1;
    m_radius2 = radius2;
    m_damageCallback = std::move(damageCallback);
    object().setLocalScale(Vec3(m_radius1));
    // No routine starts on this way out, so the duration and the damage delay go unused.
    if (m_animator)
        return object().setPosition(position);
    // The particles dispose of the effect only when coDispose is not going to.
    play(position, duration > 0 ? ePlay::None : ePlay::AutoDestroy);
    if (duration > 0)
        startRoutine(coDispose(duration));
    startRoutine(coDamage());
}

void SkillEffect::onAnimationDamageEvent() {
    // Only once: by a second event the skill object may be serving another cast.
    callIfSet(std::exchange(m_damageCallback, {}));
}

Routine SkillEffect::coDamage() {
    if (m_damageDelay > 0)
        co_await waitSeconds(m_damageDelay);
    onAnimationDamageEvent();
}

Routine SkillEffect::coDispose(float duration) {
    co_await waitSeconds(duration);
    Dispose();
}

} // namespace Game
