/*
 * Turns a tap on the ground into a walk order. onFrame() decides at the press whether the tap may
 * count and remembers where it began, then sends the hero off at the release unless the pointer
 * was dragged. moveHero() relies on the hero and the collider that initialize() stores.
 */
#include "game/entity/character/HeroController.h"

#include "engine/input/Input.h"
#include "game/entity/character/Hero.h"
#include "game/world/stage/StageScene.h"
#include "zelnor/graphic/GraphicHelper.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

REGISTER_COMPONENT(HeroController);

void HeroController::describe(Fields<HeroController>& f) {
    f("m_dragMouseSensitivity", &HeroController::m_dragMouseSensitivity);
    f("m_dragTouchSensitivity", &HeroController::m_dragTouchSensitivity);
}

void HeroController::initialize(Hero& hero) {
    m_hero = hero;
    m_moveCollider = WorldScene::instance<StageScene>()->moveCollider();
}

void HeroController::onFrame() {
    const std::vector<Touch>& touches = service<Input>().touches();
    if (touches.size() != 1 || Entity::checkIsDead(m_hero))
        return;
    const Touch& touch = touches.front();
    if (touch.phase == Touch::Phase::Began) {
        // A press during a pause, over the UI or on a pickable object rules out the walk until the
        // next press.
        m_isEnableMove = !TimeHelper::isPause() && !GraphicHelper::isPointerOverUI(touch.position) &&
                         !GraphicHelper::findMousePickingObject();
        m_mouseDownPosition = touch.position;
    } else if (touch.phase == Touch::Phase::Ended && m_isEnableMove) {
        if (!isDragged(touch.position, touch.id == Input::mouseId ? m_dragMouseSensitivity : m_dragTouchSensitivity))
            moveHero();
    }
}

bool HeroController::isDragged(Vec2 position, Vec2 sensitivity) const {
    const Vec2 distance = glm::abs(position - m_mouseDownPosition);
    // One axis is enough: with a limit of 5 by 5, a shift of (3, 4) is a tap and (5, 0) is a drag.
    return distance.x >= sensitivity.x || distance.y >= sensitivity.y;
}

void HeroController::moveHero() {
    Vec3 point;
    if (!m_hero->isCurMotion(eEntityMotion::Skill) &&
        GraphicHelper::getPickingPoint(*Camera::main(), *m_moveCollider, point))
        m_hero->move(point);
}

} // namespace Game
