#pragma once

#include "game/common/EntityEnums.h"

namespace Game {

// A unit that clearing a stage unlocks.
struct StageUnlockData {
    eEntity entityType = eEntity::None;
    int spriteId = 0;
    int entityId = 0;
};

} // namespace Game
