/*
 * Makes the skeleton variant repeat its effect when a clip round completes while Attack is
 * current.
 */
#include "game/entity/animation/TyrannoAnimation.h"

namespace Game {

REGISTER_COMPONENT(TyrannoStateMachineAnimation);
REGISTER_COMPONENT(TyrannoSkeletonAnimation);

void TyrannoSkeletonAnimation::onCreated() {
    EntitySkeletonAnimation::onCreated();
    addCompleteEvent([this] {
        if (isCurrentMotion(eEntityMotion::Attack))
            playAttackEffect();
    });
}

} // namespace Game
