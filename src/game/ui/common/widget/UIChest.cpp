/*
 * Starts a motion unlooped, then waits for the length of its clip.
 */
#include "game/ui/common/widget/UIChest.h"

namespace Game {

REGISTER_COMPONENT(UIChest);

Routine UIChest::coPlayMotion(eMotion motion) {
    setMotion(motion, false);
    co_await waitSeconds(getMotionTime(motion));
}

} // namespace Game
