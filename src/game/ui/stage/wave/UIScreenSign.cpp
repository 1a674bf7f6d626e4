#include "game/ui/stage/wave/UIScreenSign.h"

#include "engine/render/Camera.h"
#include "engine/scene/UiRect.h"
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
    object().setLocalPosition({glm::clamp(toCanvas(getTargetPosition()), -limit, limit), 0});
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
