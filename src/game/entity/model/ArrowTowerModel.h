#pragma once

#include "game/entity/animation/EntitySkeletonAnimation.h"
#include "game/entity/model/BuildingModels.h"

namespace Game {

// A tower whose bow turns to its target before each shot. Only one of its two animations should have the Attack event.
class ArrowTowerModel : public OurTowerModel {
public:
    static void describe(Fields<ArrowTowerModel>& f);

    void initialize(const EntityData& data) override;
    void setMotion(eEntityMotion motion, bool isLoop) override;
    void setMotionEvent(eEntityMotionEvent motionEvent, std::function<void()> callback) override;
    void setAttackSpeed(float attackSpeed) override;
    // Drops a shot that is still being aimed.
    void fireBullet(const Agent& agent, const UuidSet& targetUuids, int customBulletId) override;

private:
    Routine coAimBowAtTarget(Ref<const Agent> agent, UuidSet targetUuids, int customBulletId);

    Ref<EntitySkeletonAnimation> m_bowAnimation;
    float m_bowRotationTime = 0.2f;
    Ref<Object> m_bowTransform;
    RoutineHandle m_coAimBowAtTarget;
};

} // namespace Game
