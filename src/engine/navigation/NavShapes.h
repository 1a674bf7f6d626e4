#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

#include <vector>

namespace Engine {

// Walkers keep to Ground. Flyers cross both kinds, and obstacles too.
NAMED_ENUM(NavArea, Ground, AirUnit);

// Points in the x/y plane, in either direction; the last is joined to the first.
using NavOutline = std::vector<Vec2>;

// A piece of the map that can be crossed. Pieces may overlap, and one may cover another's hole.
struct NavPolygon {
    NavOutline outline;
    std::vector<NavOutline> holes;
    NavArea area = NavArea::Ground;
};

// What an obstacle carves out of the ground.
struct NavBox {
    Vec2 centre;
    Vec2 size;
    // Degrees, counterclockwise.
    float angle = 0;

    bool operator==(const NavBox&) const = default;
};

struct NavPath {
    // At least two: the first is the start and the last the end, both moved onto the mesh.
    std::vector<Vec2> corners;
    // The end cannot be reached, and the path leads as near to it as it can.
    bool isPartial = false;
};

} // namespace Engine
