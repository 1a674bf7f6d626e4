#include "game/ui/stage/wave/UIScreenSign.h"

#include "engine/render/Camera.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/UiVisual.h"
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

void UIScreenSign::updatePosition() {
    const Vec2 limit = (m_rtSafeArea->rect().size() - object().rect().size()) / 2.f - m_toSpawnArrowPadding;
    const Vec2 onPoint = toCanvas(getTargetPosition());
    const Vec2 onScreen = glm::clamp(onPoint, -limit, limit);
    object().setLocalPosition({onScreen == onPoint ? onScreen : keepClear(onScreen, limit), 0});
}

// What takes taps under the roots, in the space in which the sign is placed. Backdrops as wide or as high as half the
// screen are no controls.
std::vector<Rect> UIScreenSign::controlsInTheWay() const {
    const Object& space = *object().parent();
    const Vec2 largest = m_rtSafeArea->rect().size() / 2.f;
    std::vector<Rect> controls;
    for (const Ref<Object>& root : m_keepClearOf)
        for (const Ref<UiVisual>& visual : root->getAllInChildren<UiVisual>()) {
            if (!visual->takesHits || !visual->object().hasRect())
                continue;
            const Rect world = visual->object().rect().worldBounds();
            const Vec2 a(space.toLocal({world.min, 0})), b(space.toLocal({world.max, 0}));
            const Rect local{glm::min(a, b), glm::max(a, b)};
            if (local.size().x < largest.x && local.size().y < largest.y)
                controls.push_back(local);
        }
    return controls;
}

// The nearest place within the limit, reached along one axis, where the sign covers no control and no control covers
// it; where there is none, the sign stays.
Vec2 UIScreenSign::keepClear(Vec2 position, Vec2 limit) const {
    constexpr float gap = 6;
    if (m_keepClearOf.empty())
        return position;
    const std::vector<Rect> controls = controlsInTheWay();
    const Vec2 half = object().rect().size() / 2.f + gap;
    const auto isClear = [&](Vec2 at) {
        const Rect sign = Rect::around(at, half * 2.f);
        return std::ranges::none_of(controls, [&](const Rect& control) { return control.overlaps(sign); });
    };
    if (isClear(position))
        return position;
    std::optional<Vec2> best;
    for (const Rect& control : controls)
        for (const Vec2& at : {Vec2(control.min.x - half.x, position.y), Vec2(control.max.x + half.x, position.y),
                               Vec2(position.x, control.min.y - half.y), Vec2(position.x, control.max.y + half.y)}) {
            const bool isNearer = !best || glm::length(at - position) < glm::length(*best - position);
            if (isNearer && glm::all(glm::lessThanEqual(glm::abs(at), limit)) && isClear(at))
                best = at;
        }
    return best.value_or(position);
}

void UIScreenSign::setForwardArrow() {
    const Vec3 way(toCanvas(getOnlyTargetPosition()) - Vec2(object().localPosition()), 0);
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
