#include "game/ui/common/widget/UISoldOut.h"

#include "game/helper/GameSoundHelper.h"

namespace Game {

REGISTER_COMPONENT(UISoldOut);

constexpr int shopSoldOutSoundId = 225;

void UISoldOut::playStamp() {
    GameSoundHelper::getInstance()->playShare(shopSoldOutSoundId);
    playMotion(eMotion::Stamp);
    GameSoundHelper::getInstance()->playSingle(shopSoldOutSoundId);
}

} // namespace Game
