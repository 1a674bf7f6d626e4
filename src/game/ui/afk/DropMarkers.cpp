/*
 * Places pooled markers on the canvas over a spot in the world, and hands each on by a message
 * before returning it to the pool.
 */
#include "game/ui/afk/DropMarkers.h"

#include "game/ui/common/GameUIHelper.h"
#include "game/world/messages/SetCurrencyItemMsg.h"

namespace Game {

REGISTER_COMPONENT(UIAFKDropGold);
REGISTER_COMPONENT(UIAFKDropTreasureBag);

void UIAFKDropGold::initialize(Vec3 worldPosition, const LocalItemPtr& gold) {
    GameUIHelper::getInstance()->worldToCanvasPosition(object(), worldPosition);
    // The marker itself goes along with the message, so it must already be in place.
    SetCurrencyItemMsg::post(eUICurrencyPosition::Main, gold, object());
    Dispose();
}

void UIAFKDropTreasureBag::initialize(Vec3 worldPosition) {
    GameUIHelper::getInstance()->worldToCanvasPosition(object(), worldPosition);
}

void UIAFKDropTreasureBag::onAnimationEndEvent() {
    UIComponent::sendMessage(eUIMessage::SetDropTreasureBag, Ref<Object>(object()));
    Dispose();
}

} // namespace Game
