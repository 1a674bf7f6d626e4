/*
 * Registers the range ring as a component; its behaviour is inline.
 */
#include "game/entity/model/AttackRangeIndicator.h"

namespace Game {

REGISTER_COMPONENT(AttackRangeIndicator);

} // namespace Game
