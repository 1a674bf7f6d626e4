#include "zelnor/ui/window/UIToastMsg.h"

#include "zelnor/routine/CoroutineHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(UIToastMsg);

void UIToastMsg::describe(Fields<UIToastMsg>& f) {
    f("m_msg", &UIToastMsg::m_msg)("m_animationSpeed", &UIToastMsg::m_animationSpeed);
    f("m_middleDelay", &UIToastMsg::m_middleDelay);
}

void UIToastMsg::onCreated() {
    m_canvasGroup = object().get<UiGroup>();
    Logx::assertTrue(static_cast<bool>(m_canvasGroup), "m_canvasGroup is null");
}

void UIToastMsg::setMsg(std::string msg) {
    m_msg.setText(std::move(msg));
    startRoutine(coMsg());
}

Routine UIToastMsg::coMsg() {
    m_canvasGroup->alpha = 0;
    co_await fadeTo(1);
    co_await waitSeconds(m_middleDelay);
    co_await fadeTo(0);
    Dispose();
}

Routine UIToastMsg::fadeTo(float alpha) {
    return CoroutineHelper::coChangeValue(m_canvasGroup->alpha, alpha,
                                          CoroutineHelper::createSpeedType(m_animationSpeed),
                                          [this](float value, bool) { m_canvasGroup->alpha = value; });
}

} // namespace Zelnor
