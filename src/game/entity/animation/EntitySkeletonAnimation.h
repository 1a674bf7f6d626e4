#pragma once

#include "engine/animation/Skeleton.h"
#include "game/entity/animation/EntityAnimation.h"

namespace Game {

// Plays a figure's clips by name. A motion that it has no clip for is ignored.
class EntitySkeletonAnimation : public EntityAnimation {
public:
    static void describe(Fields<EntitySkeletonAnimation>& f) {
        f("m_animation", &EntitySkeletonAnimation::m_animation);
    }

    void onCreated() override;
    void setMotion(eEntityMotion motion, bool isLoop) override;
    void setNextMotion(eEntityMotion motion, bool isLoop, bool isResetMotionType) override;
    float getMotionTime(eEntityMotion motion) const override;

    bool isExistAnimation(eEntityMotion motion) const;
    // At the end of each clip or round, for as long as this component lives.
    void addCompleteEvent(std::function<void()> callback);

private:
    Ref<Skeleton> m_animation;
    std::vector<Subscription> m_subscriptions;
};

} // namespace Game
