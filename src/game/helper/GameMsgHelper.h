#pragma once

#include "zelnor/message/MsgHelper.h"

namespace Game {

using namespace Zelnor;

// Runs the game's commands.
class GameMsgHelper : public MsgHelper<GameMsgHelper> {};

} // namespace Game
