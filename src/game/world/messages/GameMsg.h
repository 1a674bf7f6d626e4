#pragma once

#include "game/world/SceneStates.h"
#include "game/world/messages/SetCurrencyItemMsg.h"
#include "zelnor/common/Args.h"

namespace Game {

// The commands by which units and screens change a scene without knowing it. One whose scene is absent is dropped.

// Dropped in that state already. A result is accepted only from Battle, so that a late shot cannot start a second.
class SetStageSceneStateMsg : public Msg {
public:
    explicit SetStageSceneStateMsg(eStageSceneState state, Args args = {}) : m_state(state), m_args(std::move(args)) {}
    void action() override;

private:
    eStageSceneState m_state;
    Args m_args;
};

// Dropped unless the current state leads to that one.
class SetAFKSceneStateMsg : public Msg {
public:
    explicit SetAFKSceneStateMsg(eAFKSceneState state, Args args = {}) : m_state(state), m_args(std::move(args)) {}
    void action() override;

private:
    eAFKSceneState m_state;
    Args m_args;
};

class CreateTowerDeploySlotMsg : public Msg {
public:
    explicit CreateTowerDeploySlotMsg(int mapPointId) : m_mapPointId(mapPointId) {}
    void action() override;

private:
    int m_mapPointId;
};

// Shields the screen from the pointer. Blocks do not nest: the last message wins.
class SetActiveBlockMsg : public Msg {
public:
    explicit SetActiveBlockMsg(bool isBlock) : m_isBlock(isBlock) {}
    void action() override;

protected:
    bool m_isBlock;
};

// The same, with its flag in the log.
class SetActiveSceneBlockMsg : public SetActiveBlockMsg {
public:
    using SetActiveBlockMsg::SetActiveBlockMsg;
    std::string toString() const override;
};

// A paused camera ignores the pointer.
class SetStageCameraPauseMsg : public Msg {
public:
    explicit SetStageCameraPauseMsg(bool isPause) : m_isPause(isPause) {}
    void action() override;

private:
    bool m_isPause;
};

// Only during the battle.
class FollowHeroWithCameraMsg : public Msg {
public:
    explicit FollowHeroWithCameraMsg(bool isFollow) : m_isFollow(isFollow) {}
    void action() override;

private:
    bool m_isFollow;
};

} // namespace Game
