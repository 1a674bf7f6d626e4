/*
 * Opens the market at the application's own identifier when the player agrees, then closes the
 * box.
 */
#include "game/ui/common/window/UIReviewBox.h"

#include "engine/app/Application.h"
#include "zelnor/system/SystemHelper.h"

namespace Game {

REGISTER_COMPONENT(UIReviewBox);

void UIReviewBox::onOk() {
    SystemHelper::openMarket(Application::current().options().identifier);
    onClose();
}

} // namespace Game
