#pragma once

#include "game/ui/common/window/UIGameWindow.h"

namespace Game {

// Asks the player for a review.
class UIReviewBox : public UIGameWindow {
public:
    static void describe(Fields<UIReviewBox>& f) { f.method("onOk", &UIReviewBox::onOk); }

    void onOk();
};

} // namespace Game
