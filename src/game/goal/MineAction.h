#pragma once

#include "game/entity/EntityTypes.h"
#include "zelnor/time/UpdateTimer.h"

namespace Game {

class Miner;

// Adds a miner's minerals to the stage, at its pace.
class MineAction {
public:
    void initialize(Miner& miner);
    void update(Miner& miner, float dt);

private:
    UpdateTimer m_mineTimer;
};

} // namespace Game
