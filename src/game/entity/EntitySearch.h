#pragma once

#include "engine/core/Math.h"
#include "game/entity/EntityTypes.h"

namespace Game {

class LocalStats;

// A search of the quadtree for the units of one team that can be fought. It goes by cells, and tests no distance.
struct EntitySearch {
    // For the enemies that a skill with these stats reaches.
    static EntitySearch forSkill(eTeam casterTeam, Vec3 position, const LocalStats& skillStats);

    std::vector<Uuid> run() const;

    eTeam team = eTeam::None;
    // Only a ranged searcher finds the player's towers.
    bool isRanged = false;
    Vec3 position{0};
    Vec2 halfSize{0};
    bool isClosestSorting = true;
    // 0 or less is no limit.
    int maxCount = 0;
    const UuidSet* exceptionUuids = nullptr;
};

} // namespace Game
