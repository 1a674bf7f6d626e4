#pragma once

#include "engine/animation/Animator.h"
#include "zelnor/ui/core/UICallback.h"
#include "zelnor/ui/core/UIComponent.h"
#include "zelnor/ui/core/UIData.h"

namespace Zelnor {

// What to open, and where.
struct UIWidgetData : UIData {
    // The key it is held under.
    std::string name;
    // An eUILayer; below 0, that of the current window or panel.
    IntKey layer = -1;
    // Unset, the safe area of the layer. Nothing is opened under a parent that is gone.
    std::optional<Ref<Object>> parent;
    std::string resPath;
    UICallback destroyCallback;
    SetParentOption setParentOption = SetParentOption::fullAndReset();
};

// What windows and panels share. They open and close by their animator's motion, or at once when they have none.
class UIWidget : public UIComponent {
public:
    NESTED_ENUM(eMotion, Idle, Open, Close, FoldOut, FoldIn);

    static void describe(Fields<UIWidget>& f);

    // Runs the destroy callback and destroys the object.
    void Dispose() override;

    // A subclass reads its own record with data.as<T>().
    virtual void initialize(const UIWidgetData& data);
    virtual void open() { object().setActive(true); }
    virtual void onClose() {}
    // Blocks input for that much game time first.
    void onClose(float delay);
    virtual void refresh() {}
    virtual void setActiveBlock(bool isBlock, bool isApplyAndroidBackButton);

    virtual void onAnimationOpenEndEvent() {}
    virtual void onAnimationActiveContentEvent() {}
    virtual void onAnimationCloseEndEvent() {}

    int layer() const { return m_layer; }
    void setDestroyCallback(UICallback callback) { m_destroyCallback = std::move(callback); }

    virtual int openMotion() const { return toInt(eMotion::Open); }
    virtual int closeMotion() const { return toInt(eMotion::Close); }
    bool isAnimator() const { return static_cast<bool>(m_animator); }
    int getMotion() const { return m_animator ? m_animator->motion() : 0; }
    bool isMotion(IntKey motion) const { return m_animator && getMotion() == motion; }
    void setMotion(IntKey motion);
    void playMotion(std::string_view stateName, IntKey motion, float normalizedTime, bool isForce = false);

protected:
    Ref<Object> m_block;
    Ref<Animator> m_animator;

private:
    Routine coClose(float delay);

    UICallback m_destroyCallback;
    int m_layer = 0;
};

} // namespace Zelnor
