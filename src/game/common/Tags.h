#pragma once

#include "engine/core/Enum.h"

namespace Game {

// What the pointer can pick. An object's tag is the member's name.
NAMED_ENUM(eTag, Untagged, TowerDeploySlot, Tower, Castle, UIUpgradePanel, DebugQuadTreeWayPoint, DestroyedTower,
           UIScreenMonsterSign, NotCloseUpgradePanel);

} // namespace Game
