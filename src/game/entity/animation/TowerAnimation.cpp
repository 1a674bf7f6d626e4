/*
 * Registers the concrete tower animations, as the template itself is no component.
 */
#include "game/entity/animation/TowerAnimation.h"

namespace Game {

REGISTER_COMPONENT(TowerStateMachineAnimation);
REGISTER_COMPONENT(TowerSkeletonAnimation);
REGISTER_COMPONENT(TowerClipAnimation);

} // namespace Game
