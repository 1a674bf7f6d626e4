/*
 * Runs a panel of soldier buttons of which at most one is selected. Its buttons are filled from
 * the player's organized soldiers, and a click stores the id of the chosen one. While an id is
 * stored, update follows the pointer from press to release and tells a tap from a drag. A tap
 * drops the selection, while a drag keeps it.
 */
#include "game/ui/stage/soldier/UISoldierControlPanel.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/helper/GameResourceHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalOrganize.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/CharacterTables.h"
#include "game/world/stage/StageScene.h"
#include "zelnor/common/Logx.h"
#include "zelnor/graphic/GraphicHelper.h"

namespace Game {

REGISTER_COMPONENT(UISoldierControlPanel);

void UISoldierControlPanel::describe(Fields<UISoldierControlPanel>& f) {
    using Self = UISoldierControlPanel;
    f("m_animator", &Self::m_animator)("m_dragSensitivities", &Self::m_dragSensitivities)("m_soldiers",
                                                                                          &Self::m_soldiers);
    f.method("onTab", &Self::onTab).method("onClickSoldier", &Self::onClickSoldier);
}

void UISoldierControlPanel::initialize() {
    initMotion();
    initSoldiers();
    setMoveCollider();
}

void UISoldierControlPanel::initMotion() {
    m_motion = eMotion::Open;
    m_animator->play(enumName(m_motion), 1);
}

void UISoldierControlPanel::initSoldiers() {
    // All buttons are hidden first, so that a sit without a soldier stays hidden once the answer
    // arrives.
    for (const SoldierButton& button : m_soldiers)
        button.rootObject->setActive(false);
    GameLocalDataHelper::getInstance()->requestGetOrganize(eEntity::Soldier, 0, [this](const auto& organize) {
        for (const auto& [id, sit] : organize->e_slots()) {
            // The sit is the index into the buttons, so one beyond the configured list throws
            // here.
            SoldierButton& button = m_soldiers.at(sit);
            button.id = id;
            button.rootObject->setActive(true);
            button.select->setActive(false);
            button.icon->sprite = GameResourceHelper::getInstance()->getSprite(rowOf<SoldierRow>(id)->spriteId());
        }
    });
}

void UISoldierControlPanel::setMoveCollider() {
    m_moveCollider = WorldScene::instance<StageScene>()->moveCollider();
}

void UISoldierControlPanel::setMotion(eMotion motion) {
    m_motion = motion;
    m_animator->setMotion(toInt(motion));
}

void UISoldierControlPanel::onClickSoldier(int index) {
    const SoldierButton& button = m_soldiers.at(index);
    // Read before releaseSelect clears every mark. Without it, a second click on the same soldier
    // would select him again instead of releasing him.
    const bool wasSelected = button.select->isActiveSelf();
    releaseSelect();
    if (wasSelected)
        return;
    button.select->setActive(true);
    m_selectSoldierId = button.id;
}

void UISoldierControlPanel::update() {
    if (m_selectSoldierId != 0)
        updateTouch();
}

void UISoldierControlPanel::updateTouch() {
    // Only a single finger counts, so a gesture with two fingers is not taken for a tap.
    if (service<Input>().touches().size() == 1)
        updatePointer(m_dragSensitivities.toutch);
}

void UISoldierControlPanel::updatePointer(Vec2 dragSensitivity) {
    const Input& input = service<Input>();
    // updateMouse comes here without passing the check in update, so the selection is checked
    // again.
    if (m_selectSoldierId == 0)
        return;
    if (input.isPointerPressed()) {
        // Kept until the release, where isDragged measures the distance from it.
        m_mouseDownPosition = {input.pointerPosition(), 0};
    } else if (input.isPointerReleased() && !isDragged(input.pointerPosition(), dragSensitivity)) {
        move();
        releaseSelect();
    }
}

bool UISoldierControlPanel::isDragged(Vec2 position, Vec2 dragSensitivity) const {
    const Vec2 distance = glm::abs(position - Vec2(m_mouseDownPosition));
    Logx::trace("isDragged x : {0}, y : {1}", distance.x, distance.y);
    // Each axis is compared on its own, and reaching the limit on one is enough. With limits of 5
    // and 5, a shift of 4 and 4 is still a tap, while 5 and 0 is a drag.
    return distance.x >= dragSensitivity.x || distance.y >= dragSensitivity.y;
}

Vec3 UISoldierControlPanel::move() const {
    Vec3 point(0);
    GraphicHelper::getPickingPoint(*Camera::main(), *m_moveCollider, point);
    return point;
}

void UISoldierControlPanel::releaseSelect() {
    // An id of 0 means that nobody is selected, which also stops update from following touches.
    m_selectSoldierId = 0;
    for (const SoldierButton& button : m_soldiers)
        button.select->setActive(false);
}

} // namespace Game
