#include "game/ui/stage/wave/UIScreenSign.h"

#include "engine/render/Camera.h"
#include "engine/scene/UiRect.h"
#include "game/ui/stage/StageScreenAids.h"
#include "zelnor/graphic/GraphicHelper.h"
#include "zelnor/value/MathHelper.h"

namespace Game {

void UIScreenSign::describe(Fields<UIScreenSign>& f) {
    f("m_arrowUpdateTime", &UIScreenSign::m_arrowUpdateTime)("m_arrow", &UIScreenSign::m_arrow);
    f("m_toSpawnArrowPadding", &UIScreenSign::m_toSpawnArrowPadding);
}

void UIScreenSign::initialze(UiRect& rtCanvas, UiRect& rtSafeArea) {
    m_rtCanvas = rtCanvas.object();
    m_rtSafeArea = rtSafeArea.object();
    resume();
}

void UIScreenSign::resume() {
    object().setActive(true);
    stopAllRoutines();
    startRoutine(coUpdatePosition());
    startRoutine(coUpdateArrow());
}

Vec2 UIScreenSign::toCanvas(Vec3 worldPosition) const {
    return GraphicHelper::worldToCanvasPosition(*Camera::main(), rtCanvas(), m_rtSafeArea->rect(), worldPosition);
}

// The rect is what stays inside the safe area, and it need not be centred on the sign's point. A point on the screen
// may still lie under a control, such as a burrow by the bottom bar: its sign too moves out from under it.
void UIScreenSign::updatePosition() {
    const Rect bounds = object().rect().bounds();
    const Vec2 half = m_rtSafeArea->rect().size() / 2.f - m_toSpawnArrowPadding;
    const Rect allowed{-half - bounds.min, half - bounds.max};
    const Vec2 onScreen = glm::clamp(toCanvas(getTargetPosition()), allowed.min, allowed.max);
    object().setLocalPosition({keepClear(onScreen, allowed), 0});
}

// The nearest place within the allowed ones, reached along one axis, where the sign covers no control and no control
// covers it; where there is none, the sign stays.
Vec2 UIScreenSign::keepClear(Vec2 position, const Rect& allowed) const {
    constexpr float gap = 6;
    if (m_keepClearOf.empty())
        return position;
    const std::vector<Rect> controls =
        controlBoxes(m_keepClearOf, *object().parent(), m_rtSafeArea->rect().size() / 2.f);
    const Vec2 half = object().rect().size() / 2.f + gap;
    // From the sign's position to the middle of what it covers.
    const Vec2 middle = object().rect().bounds().centre();
    const auto isClear = [&](Vec2 at) {
        const Rect sign = Rect::around(at + middle, half * 2.f);
        return std::ranges::none_of(controls, [&](const Rect& control) { return control.overlaps(sign); });
    };
    if (isClear(position))
        return position;
    std::optional<Vec2> best;
    for (const Rect& control : controls)
        for (const Vec2& at :
             {Vec2(control.min.x - half.x - middle.x, position.y), Vec2(control.max.x + half.x - middle.x, position.y),
              Vec2(position.x, control.min.y - half.y - middle.y),
              Vec2(position.x, control.max.y + half.y - middle.y)}) {
            const bool isNearer = !best || glm::length(at - position) < glm::length(*best - position);
            if (isNearer && allowed.contains(at) && isClear(at))
                best = at;
        }
    return best.value_or(position);
}

// From where the arrow stands, which is off the sign's position when its rect stands beside its point.
void UIScreenSign::setForwardArrow() {
    const Vec2 from(object().parent()->toLocal(m_arrow->position()));
    const Vec3 way(toCanvas(getOnlyTargetPosition()) - from, 0);
    MathHelper::setForward2D(*m_arrow, normalized(way));
}

Routine UIScreenSign::coUpdatePosition() {
    for (;;) {
        updatePosition();
        co_await nextFrame();
    }
}

Routine UIScreenSign::coUpdateArrow() {
    for (;;) {
        updateArrow();
        co_await waitSeconds(m_arrowUpdateTime);
    }
}

} // namespace Game
