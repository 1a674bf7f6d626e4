#pragma once

#include "engine/core/OrderedMap.h"
#include "game/entity/EntityTypes.h"
#include "zelnor/common/Disposable.h"

namespace Game {

// Plays a model's motion, and reports the events by which its blows and shots are timed.
class EntityAnimation : public Disposable {
public:
    void Dispose() override;
    // Forgets the callbacks and plays Idle.
    virtual void initialize();
    // Asking for the current motion does not restart it.
    virtual void setMotion(eEntityMotion motion, bool /*isLoop*/) { m_motion = motion; }
    virtual void setNextMotion(eEntityMotion /*motion*/, bool /*isLoop*/, bool /*isResetMotionType*/) {}
    // In seconds; 0 without such a clip.
    virtual float getMotionTime(eEntityMotion /*motion*/) const { return 0; }

    // The first callback of an event wins.
    void setEvent(eEntityMotionEvent motionEvent, std::function<void()> callback);
    void callEventFunc(const std::string& eventKey) const;

    eEntityMotion motion() const { return m_motion; }
    bool isCurrentMotion(eEntityMotion motion) const { return m_motion == motion; }
    void setNoneMotion() { m_motion = eEntityMotion::None; }
    float attackSpeed() const { return m_attackSpeed; }
    // Takes effect with the next attack motion.
    void setAttackSpeed(float speed) { m_attackSpeed = speed; }

protected:
    float m_attackSpeed = 1;
    eEntityMotion m_motion = eEntityMotion::None;

private:
    OrderedMap<std::string, std::function<void()>> m_events;
};

} // namespace Game
