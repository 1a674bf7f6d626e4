#pragma once

#include "zelnor/ui/window/UIWidget.h"

namespace Zelnor {

class UIWindow;

struct UIWindowData : UIWidgetData {
    NESTED_ENUM(eAddPosition, First, Last);
    // When the window beneath is hidden: never, once this one has opened, or now.
    NESTED_ENUM(eInactiveCurrent, None, Lazy, Immediately);

    eAddPosition addPosition = eAddPosition::First;
    eInactiveCurrent inactiveCurrent = eInactiveCurrent::Immediately;
    // Filled in by the window helper.
    Ref<UIWindow> lazyInactiveWindow;
    bool isMsgBox = false;
    // Closing only hides it, for reuse.
    bool isDontDestroy = false;
};

// A widget on the window stack. Its object's name is the key it is held under.
class UIWindow : public UIWidget {
public:
    void initialize(const UIWidgetData& data) override;
    void open() override;
    using UIWidget::onClose;
    void onClose() override;
    void onCloseImmediately();
    void onAnimationOpenEndEvent() override;
    void onAnimationCloseEndEvent() override;

    // It is the current window again.
    virtual void resume(const UIWindowData& data);
    // Another window is about to open over it.
    virtual void suspend() {}
    // It has been closed, but is still listed or is never destroyed.
    virtual void keep();
    virtual void back() { onClose(); }

    bool isClosing() const { return m_isClosing; }
    bool isPlayingMotion() const { return m_isPlayingMotion; }
    void setLazyInactiveWindowActive(bool isActive);

protected:
    // Where a subclass registers for its messages.
    virtual void initMessage() {}

private:
    void beginClosing();
    void leaveStack();

    bool m_isClosing = false;
    bool m_isPlayingMotion = false;
    UIWindowData::eInactiveCurrent m_inactiveCurrent = UIWindowData::eInactiveCurrent::Immediately;
    Ref<UIWindow> m_lazyInactiveWindow;
};

} // namespace Zelnor
