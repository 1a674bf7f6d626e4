#pragma once

#include "zelnor/ui/hud/UIHud.h"

namespace Game {

using namespace Zelnor;

// The base of the game's huds, which follow an object as the main camera sees it.
class UIGameHud : public UIHud {
public:
    static void describe(Fields<UIGameHud>& f) { f.method("onAnimationEndEvent", &UIGameHud::onAnimationEndEvent); }

    virtual void initialize(Ref<Object> parent, Ref<Object> positionObject);

    // For those that last as long as their animation.
    void onAnimationEndEvent() { Dispose(); }
};

} // namespace Game
