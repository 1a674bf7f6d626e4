/*
 * Gives a stage's states their shared tools: the world and UI scenes, the block message, the
 * picking of tapped objects and the camera move. initialize() looks both scenes up, so they have
 * to exist before the states are initialized. A tap on the field ends as a signal of the world,
 * and what follows from it is up to the listeners.
 */
#include "game/world/stage/StageSceneStateCase.h"

#include "engine/input/Input.h"
#include "game/common/Tags.h"
#include "game/entity/building/Castle.h"
#include "game/entity/building/OurTower.h"
#include "game/entity/model/BuildingModels.h"
#include "game/helper/GameMsgHelper.h"
#include "game/ui/stage/UIStageScene.h"
#include "zelnor/graphic/GraphicHelper.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

void StageSceneStateCase::initialize(StateMachine& stateMachine) {
    StateMachineCase::initialize(stateMachine);
    m_world = WorldScene::instance<StageScene>();
    m_ui = UIScene::instance<UIStageScene>();
}

void StageSceneStateCase::setActiveBlock(bool isBlock) {
    GameMsgHelper::instance()->add(std::make_shared<SetActiveBlockMsg>(isBlock));
}

bool StageSceneStateCase::isPointerOverUI() {
    return GraphicHelper::isPointerOverUI(service<Input>().pointerPosition());
}

void StageSceneStateCase::updateTowerDeploySlotPicking(bool isPickDestroyedTower) const {
    // A tap on the UI, or during a pause, must not reach the field behind.
    if (!service<Input>().isPointerPressed() || isPointerOverUI() || TimeHelper::isPause())
        return;
    const Ref<Object> picked = GraphicHelper::findMousePickingObject();
    // False for each tag when nothing was hit, so no branch below touches an empty reference.
    const auto is = [&](eTag tag) { return picked && picked->tag() == enumName(tag); };
    if (is(eTag::TowerDeploySlot)) {
        world().deploySlotPicked.emit(picked->get<OurTowerDeploySlot>()->mapPointId());
    } else if (is(eTag::Tower)) {
        const Ref<Tower> tower = picked->get<OurTowerModel>()->tower();
        world().towerPicked.emit(tower, tower->center());
    } else if (is(eTag::DestroyedTower) && isPickDestroyedTower) {
        if (const auto wreck = picked->get<TowerDestroyedModel>(); wreck->tower())
            world().towerPicked.emit(wreck->tower(), wreck->center());
    } else if (is(eTag::Castle)) {
        const auto model = picked->get<CastleModel>();
        world().castlePicked.emit(model->castle(), model->center());
    }
}

Routine StageSceneStateCase::coMoveCameraToPosition(Vec3 position, float elapsedX, float elapsedY) const {
    const auto camera = world().panningZoomCamera();
    while (true) {
        camera->setDestPanPosition(position);
        // Against the raw position, a goal beyond the map's edge would keep this loop running for
        // good. With limits of 0.3, a remainder of 0.2 across and 0.4 up waits another round.
        const Vec3 left = glm::abs(camera->panPosition() - camera->boundaryCheckedDestPanPosition());
        if (left.x <= elapsedX && left.y <= elapsedY)
            co_return;
        co_await waitSeconds(0.3f);
    }
}

} // namespace Game
