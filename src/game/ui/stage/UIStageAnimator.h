#pragma once

#include "zelnor/graphic/MotionController.h"
#include "zelnor/ui/core/UICallback.h"

namespace Game {

using namespace Zelnor;

// Brings the stage's controls in after the intro, and swaps those of the ready phase for those of the battle.
class UIStageAnimator : public MotionController {
public:
    NESTED_ENUM(eMotion, BeginIntroEvent = 1, EndIntroEvent, Battle);

    static void describe(Fields<UIStageAnimator>& f) {
        f.method("onAnimationEndIntroEvent", &UIStageAnimator::onAnimationEndIntroEvent);
    }

    void setBeginIntroEvent() { setMotion(eMotion::BeginIntroEvent); }
    void setEndIntroEvent() { setMotion(eMotion::EndIntroEvent); }
    void setBattle() { setMotion(eMotion::Battle); }
    void onAnimationEndIntroEvent();

private:
    // Goes on at once, or when the story has been told.
    static void requestIsShowNarrative(const UICallback& continuation);
    static void openNarrativeWindow(UICallback destroyCallback);
};

} // namespace Game
