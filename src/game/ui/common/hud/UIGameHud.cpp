/*
 * Attaches a hud to its parent and has it follow an object through the main camera, using the
 * first canvas and its safe area.
 */
#include "game/ui/common/hud/UIGameHud.h"

#include "engine/render/Camera.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Game {

REGISTER_COMPONENT(UIGameHud);

void UIGameHud::initialize(Ref<Object> parent, Ref<Object> positionObject) {
    UIHelper::setParent(parent, object(), SetParentOption::notFullAndReset());
    const UICanvas& canvas = UIHelper::instance()->canvasGroup().getFirstCanvas();
    UIHud::initialize(positionObject, canvas.rtCanvas(), canvas.rtSafeArea(), Camera::main(), false);
}

} // namespace Game
