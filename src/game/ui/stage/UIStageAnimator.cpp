/*
 * Carries the stage on when its intro animation ends. The intro's end is announced at once, but
 * the tutorial's message waits until any story has been told.
 */
#include "game/ui/stage/UIStageAnimator.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/AccountPackets.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/world/StageHelper.h"

namespace Game {

REGISTER_COMPONENT(UIStageAnimator);

constexpr int narrativeStageId = 1;

void UIStageAnimator::onAnimationEndIntroEvent() {
    UIComponent::sendMessage(eUIMessage::EndStageIntroEvent);
    requestIsShowNarrative(boundTo(this, [] {
        if (!UITutorialHelper::isNullInstance())
            UIComponent::sendMessage(eUIMessage::TutorialAnimationEndIntroEvent);
    }));
}

void UIStageAnimator::requestIsShowNarrative(const UICallback& continuation) {
    // Other stages go on without making a request.
    if (StageHelper::instance().stageId() != narrativeStageId)
        return continuation();
    GameLocalDataHelper::getInstance()->request(Req_IsShowNarrative{}, [&](const Res_IsShowNarrative& res) {
        // A failed request counts as no story, so the tutorial is not held up by it.
        if (res.isSuccess() && res.isShow)
            openNarrativeWindow(continuation);
        else
            continuation();
    });
}

void UIStageAnimator::openNarrativeWindow(UICallback destroyCallback) {
    const auto data = GameUIHelper::makeWindowData(eResource::UINarrativeWindow);
    // The rest of the flow hangs on the window's destruction, and so runs after the story rather
    // than when it opens.
    data->destroyCallback = std::move(destroyCallback);
    GameUIHelper::getInstance()->openGameWindow(data);
}

} // namespace Game
