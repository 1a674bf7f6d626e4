#include "zelnor/ui/text/UITextFadeColor.h"

#include "zelnor/routine/CoroutineHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(UITextFadeColor);

void UITextFadeColor::describe(Fields<UITextFadeColor>& f) {
    f("m_text", &UITextFadeColor::m_text)("m_sourceColor", &UITextFadeColor::m_sourceColor);
    f("m_destColor", &UITextFadeColor::m_destColor)("m_fadeInOutTime", &UITextFadeColor::m_fadeInOutTime);
    f("m_fadeInOutCount", &UITextFadeColor::m_fadeInOutCount);
}

void UITextFadeColor::run() {
    stop();
    startRoutine(m_fadeInOutCount < 0 ? pulse(true) : coPulses());
}

Routine UITextFadeColor::coPulses() {
    for (int i = 0; i < m_fadeInOutCount; ++i)
        co_await pulse(false);
}

Routine UITextFadeColor::pulse(bool isLoop) {
    return CoroutineHelper::coPingPongValue(
        this, 0, 1, CoroutineHelper::createTimeType(m_fadeInOutTime), isLoop,
        [this](float t, bool) { m_text.setColor(mix(m_sourceColor, m_destColor, t)); });
}

} // namespace Zelnor
