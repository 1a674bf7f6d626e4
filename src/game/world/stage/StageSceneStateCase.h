#pragma once

#include "game/world/SceneStates.h"
#include "game/world/stage/StageScene.h"

namespace Game {

class UIStageScene;

// The base of a stage's states. Their routines run on the scene, which owns the states.
class StageSceneStateCase : public StateMachineCase {
public:
    void initialize(StateMachine& stateMachine) override;

protected:
    StageScene& world() const { return *m_world; }
    Ref<UIStageScene> ui() const { return m_ui; }

    static void setActiveBlock(bool isBlock);
    // Ends when the camera is within those distances of the position, or of as near as the map's edge lets it come.
    Routine coMoveCameraToPosition(Vec3 position, float elapsedX, float elapsedY) const;
    void updateTowerDeploySlotPicking(bool isPickDestroyedTower) const;

private:
    static bool isPointerOverUI();

    Ref<StageScene> m_world;
    Ref<UIStageScene> m_ui;
};

} // namespace Game
