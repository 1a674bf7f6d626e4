/*
 * Wraps each stage command in a message object and hands it to add(), so callers need not know the
 * message classes.
 */
#pragma once

#include "game/world/messages/GameMsg.h"
#include "zelnor/message/MsgHelper.h"

namespace Game {

// Runs the game's commands.
class GameMsgHelper : public MsgHelper<GameMsgHelper> {
public:
    void setStageSceneState(eStageSceneState state, Args args = {}) {
        add(std::make_shared<SetStageSceneStateMsg>(state, std::move(args)));
    }
    void setStageCameraPause(bool isPause) { add(std::make_shared<SetStageCameraPauseMsg>(isPause)); }
};

} // namespace Game
