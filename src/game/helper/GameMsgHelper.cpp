/*
 * Registers GameMsgHelper as a component; its commands are defined inline in the class.
 */
#include "game/helper/GameMsgHelper.h"

namespace Game {

REGISTER_COMPONENT(GameMsgHelper);

} // namespace Game
