#pragma once

#include "zelnor/ui/core/UIComponent.h"

namespace Game {

using namespace Zelnor;

// A marker over a point of the field. It stays on the screen when the point leaves it, and its arrow shows the way.
class UIScreenSign : public UIComponent {
public:
    static void describe(Fields<UIScreenSign>& f);

    virtual void initialze(UiRect& rtCanvas, UiRect& rtSafeArea);
    virtual void resume();
    void endBattle() { object().setActive(false); }
    // The screen's controls under these objects: a sign slides around them rather than under them.
    void setKeepClearOf(std::vector<Ref<Object>> roots) { m_keepClearOf = std::move(roots); }

    UiRect& rtCanvas() const { return m_rtCanvas->rect(); }

protected:
    // In the world: where it sits, and what its arrow aims at.
    virtual Vec3 getTargetPosition() const = 0;
    virtual Vec3 getOnlyTargetPosition() const = 0;
    virtual void updateArrow() = 0;
    void setForwardArrow();

private:
    Vec2 toCanvas(Vec3 worldPosition) const;
    Vec2 keepClear(Vec2 position, const Rect& allowed) const;
    void updatePosition();
    Routine coUpdatePosition();
    Routine coUpdateArrow();

    float m_arrowUpdateTime = 0.3f;
    Ref<Object> m_arrow;
    Vec2 m_toSpawnArrowPadding{30, 30};
    Ref<Object> m_rtCanvas;
    Ref<Object> m_rtSafeArea;
    std::vector<Ref<Object>> m_keepClearOf;
};

} // namespace Game
