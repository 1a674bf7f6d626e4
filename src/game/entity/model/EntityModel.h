#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Object.h"
#include "game/entity/animation/EntityAnimation.h"
#include "zelnor/pool/PoolObject.h"

namespace Game {

// The visible half of an entity, pooled apart from it: its animation, facing and marker objects.
class EntityModel : public PoolObject {
public:
    struct EntityData {
        virtual ~EntityData() = default;

        Uuid entityUuid = 0;
        int entityId = 0;
        int modelId = 0;
        eTeam team = eTeam::None;
    };

    static void describe(Fields<EntityModel>& f);
    static int directionToSign(eEntityDirection direction) { return direction == eEntityDirection::Left ? -1 : 1; }

    void Dispose() override;
    virtual void initialize(const EntityData& data);
    virtual void setMotion(eEntityMotion motion, bool isLoop);
    virtual void setMotionEvent(eEntityMotionEvent motionEvent, std::function<void()> callback);
    virtual void setAttackSpeed(float attackSpeed);
    virtual void setModelColor(Color /*color*/) {}
    virtual void setActiveHealthHud(bool /*isActive*/) {}

    Uuid entityUuid() const { return m_entityUuid; }
    eTeam team() const { return m_team; }
    int modelId() const { return m_modelId; }
    float radius() const { return m_radius; }
    // The radius squared.
    float sqrtRadius() const { return m_sqrtRadius; }
    void setRadius();
    Ref<Object> aimTarget() const { return m_aimTargetPosition; }
    Vec3 aimTargetPosition() const { return (m_aimTargetPosition ? *m_aimTargetPosition : object()).position(); }
    // The model's own object when the template names none.
    Object& center() const { return m_center ? *m_center : object(); }

    eEntityDirection direction() const { return m_direction; }
    void setDirection(eEntityDirection direction);
    void setFlip(eEntityDirection direction);

    eEntityMotion getMotion() const { return m_animation ? m_animation->motion() : eEntityMotion::None; }
    bool isCurMotion(eEntityMotion motion) const { return getMotion() == motion; }
    void setNextMotion(eEntityMotion motion, bool isLoop, bool isResetMotionType);
    float getMotionTime(eEntityMotion motion) const { return m_animation ? m_animation->getMotionTime(motion) : 0; }
    // Calls back when the Dead motion has played and the model has faded.
    void setDeadDisappear(std::function<void()> callback) { startRoutine(coDeadDisappear(std::move(callback))); }

private:
    Routine coDeadDisappear(std::function<void()> callback);

    Ref<EntityAnimation> m_animation;
    // Its distance along x is the radius.
    Ref<Object> m_radiusObject;
    Ref<Object> m_aimTargetPosition;
    Ref<Object> m_center;
    // Attack is drawn facing left, and Attack01 serves for the right.
    bool m_isLeftAttackMotion = false;
    Ref<Object> m_flipTarget;
    Uuid m_entityUuid = 0;
    int m_modelId = 0;
    float m_radius = 0;
    float m_sqrtRadius = 0;
    eTeam m_team = eTeam::None;
    eEntityDirection m_direction = eEntityDirection::None;
};

} // namespace Game
