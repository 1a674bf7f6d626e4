/*
 * Stamps an offer with sound and animation. The animator is given the motion's enum name, so the
 * two must match.
 */
#include "game/ui/common/widget/UISoldOut.h"

#include "game/common/SoundIds.h"
#include "game/helper/GameSoundHelper.h"

namespace Game {

REGISTER_COMPONENT(UISoldOut);

void UISoldOut::playStamp() {
    GameSoundHelper::getInstance()->playShare(toInt(eUISfx::ShopSoldOut));
    playMotion(eMotion::Stamp);
    GameSoundHelper::getInstance()->playSingle(toInt(eUISfx::ShopSoldOut));
}

} // namespace Game
