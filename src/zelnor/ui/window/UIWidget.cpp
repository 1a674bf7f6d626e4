#include "zelnor/ui/window/UIWidget.h"

namespace Zelnor {

void UIWidget::describe(Fields<UIWidget>& f) {
    f("m_block", &UIWidget::m_block);
    f.method("onClose", static_cast<void (UIWidget::*)()>(&UIWidget::onClose));
    f.method("onAnimationOpenEndEvent", &UIWidget::onAnimationOpenEndEvent);
    f.method("onAnimationActiveContentEvent", &UIWidget::onAnimationActiveContentEvent);
    f.method("onAnimationCloseEndEvent", &UIWidget::onAnimationCloseEndEvent);
}

void UIWidget::Dispose() {
    UIComponent::Dispose();
    // First, as that only takes effect later and the callback may throw.
    object().destroy();
    callIfSet(std::exchange(m_destroyCallback, {}));
}

void UIWidget::initialize(const UIWidgetData& data) {
    m_destroyCallback = data.destroyCallback;
    m_layer = data.layer;
    m_animator = object().get<Animator>();
    setActiveIfSet(m_block, false);
}

void UIWidget::onClose(float delay) {
    if (delay > 0)
        startRoutine(coClose(delay));
    else
        onClose();
}

Routine UIWidget::coClose(float delay) {
    setActiveBlock(true, true);
    co_await waitSeconds(delay);
    setActiveBlock(false, true);
    onClose();
}

void UIWidget::setActiveBlock(bool isBlock, bool /*isApplyAndroidBackButton*/) {
    setActiveIfSet(m_block, isBlock);
}

void UIWidget::setMotion(IntKey motion) {
    if (m_animator && !isMotion(motion))
        m_animator->setMotion(motion);
}

void UIWidget::playMotion(std::string_view stateName, IntKey motion, float normalizedTime, bool isForce) {
    if (!m_animator || (!isForce && isMotion(motion)))
        return;
    m_animator->setMotion(motion);
    m_animator->play(stateName, normalizedTime);
}

} // namespace Zelnor
