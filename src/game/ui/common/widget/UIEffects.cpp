/*
 * Registers the two one-shot effects as components; their behaviour is inherited.
 */
#include "game/ui/common/widget/UIEffects.h"

namespace Game {

REGISTER_COMPONENT(UIBoomEffect);
REGISTER_COMPONENT(UIUpgradeLevelEffect);

} // namespace Game
