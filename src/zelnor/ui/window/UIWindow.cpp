#include "zelnor/ui/window/UIWindow.h"

#include "zelnor/ui/core/UIHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(UIWindow);

void UIWindow::initialize(const UIWidgetData& data) {
    initMessage();
    UIWidget::initialize(data);
    const auto& windowData = data.as<UIWindowData>();
    m_inactiveCurrent = windowData.inactiveCurrent;
    m_lazyInactiveWindow = windowData.lazyInactiveWindow;
}

void UIWindow::open() {
    UIWidget::open();
    m_isPlayingMotion = isAnimator();
    setActiveBlock(m_isPlayingMotion, m_isPlayingMotion);
    setMotion(openMotion());
}

void UIWindow::onAnimationOpenEndEvent() {
    m_isPlayingMotion = false;
    setActiveBlock(false, true);
    setLazyInactiveWindowActive(false);
}

void UIWindow::onClose() {
    beginClosing();
    m_isPlayingMotion = isAnimator();
    if (!m_isPlayingMotion)
        return leaveStack();
    setActiveBlock(true, true);
    setMotion(closeMotion());
}

void UIWindow::onCloseImmediately() {
    beginClosing();
    leaveStack();
}

void UIWindow::onAnimationCloseEndEvent() {
    m_isPlayingMotion = false;
    setActiveBlock(false, true);
    leaveStack();
}

void UIWindow::beginClosing() {
    setLazyInactiveWindowActive(true);
    m_isClosing = true;
    stopAllRoutines();
}

void UIWindow::leaveStack() {
    // Once it is disposed, its name may be another window's.
    if (!object().isDoomed())
        UIHelper::instance()->disposeWindow(object().name());
}

void UIWindow::resume(const UIWindowData&) {
    object().setActive(true);
    // Hidden halfway through opening, it never got the event that lifts its block.
    const bool wasCutShort = getMotion() == toInt(eMotion::Idle) || m_animator->hasEnded();
    if (m_isPlayingMotion && !m_isClosing && wasCutShort)
        onAnimationOpenEndEvent();
}

void UIWindow::keep() {
    m_isClosing = false;
    object().setActive(false);
}

void UIWindow::setLazyInactiveWindowActive(bool isActive) {
    // One that is closing must be left to reach the end of its animation.
    if (m_inactiveCurrent != UIWindowData::eInactiveCurrent::Lazy || !m_lazyInactiveWindow ||
        m_lazyInactiveWindow->isClosing())
        return;
    m_lazyInactiveWindow->object().setActive(isActive);
    if (isActive)
        m_lazyInactiveWindow->playMotion("Open", eMotion::Open, 1);
}

} // namespace Zelnor
