/*
 * Turns a press on the pad into steering for the living hero. The press puts the stick under the
 * pointer, pauses the stage camera and gives the hero a move goal; each frame the drag hands him a
 * direction, until release or his death undoes it.
 */
#include "game/ui/stage/hero/UIHeroControlPad.h"

#include "engine/input/Input.h"
#include "game/entity/character/Hero.h"
#include "game/helper/GameMsgHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/stage/StageScreenAids.h"
#include "zelnor/graphic/GraphicHelper.h"
#include "zelnor/ui/core/UIHelper.h"
#include "zelnor/value/MathHelper.h"

namespace Game {

REGISTER_COMPONENT(UIHeroControlPad);

void UIHeroControlPad::onCreated() {
    registMessage(eUIMessage::DeadHero, &UIHeroControlPad::setPointUp);
}

void UIHeroControlPad::initialize() {
    const UICanvas& canvas = UIHelper::instance()->canvasGroup().getCanvas(eUILayer::Medium);
    m_rtCanvas = canvas.rtCanvas().object();
    m_safeArea = canvas.safeArea();
}

void UIHeroControlPad::onPointerDown(const PointerEvent&) {
    const Ref<Hero> hero = findLivingHero();
    if (!hero)
        return;
    m_isPointerDown = true;
    m_stick->setParent(m_safeArea, false);
    setStickPosition();
    // Read after the stick has been placed, since this is the world position from which the drag
    // is measured.
    m_pointerDownPosition = m_stick->position();
    GameMsgHelper::instance()->setStageCameraPause(true);
    hero->addMoveControlPadGoal();
}

void UIHeroControlPad::drag() {
    if (!m_isPointerDown)
        return;
    setStickPosition();
    checkStickBoundary();
}

void UIHeroControlPad::setStickPosition() {
    m_stick->setLocalPosition(
        GraphicHelper::screenToCanvasPosition(m_rtCanvas->rect(), service<Input>().pointerPosition()));
}

void UIHeroControlPad::checkStickBoundary() {
    const Vec3 offset = m_stick->position() - m_pointerDownPosition;
    const Vec3 direction = normalized(offset);
    // Past the boundary the stick is held on the circle: at 1.5, an offset of length 4 is cut to
    // 1.5.
    if (glm::length(offset) > m_stickBoundary)
        m_stick->setPosition(m_pointerDownPosition + direction * m_stickBoundary);
    if (const Ref<Hero> hero = findLivingHero())
        hero->setPadDir(direction);
}

void UIHeroControlPad::setPointUp() {
    // Release and the hero's death both come here; the flag lets the clean-up run once for each
    // press.
    if (!std::exchange(m_isPointerDown, false))
        return;
    m_stick->setParent(object(), false);
    m_stick->setLocalPosition(Vec3(0));
    GameMsgHelper::instance()->setStageCameraPause(false);
    if (const Ref<Hero> hero = findLivingHero())
        hero->endMoveControlPadGoal();
}

} // namespace Game
