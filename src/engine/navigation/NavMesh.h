#pragma once

#include "engine/navigation/NavShapes.h"

#include <memory>
#include <optional>

namespace Engine {

// Finds paths in the x/y plane for one kind of traveller. It is made of tiles, so that a change of obstacles rebuilds
// only what lies under them.
class NavMesh {
public:
    // Paths keep `clearance` from every edge and obstacle. Throws for polygons that are not finite or far too large.
    NavMesh(std::vector<NavPolygon> polygons, NavArea traveller, float clearance);
    // The same, with no tile built yet: buildTiles() builds them.
    struct Unbuilt {};
    NavMesh(std::vector<NavPolygon> polygons, NavArea traveller, float clearance, Unbuilt);
    NavMesh(NavMesh&&) noexcept;
    NavMesh& operator=(NavMesh&&) noexcept;
    ~NavMesh();

    // Builds up to `count` of the tiles that are not built yet, and tells whether any are left.
    bool buildTiles(int count);
    // Replaces all obstacles; those that stay as they were cost nothing.
    void setObstacles(std::vector<NavBox> obstacles);
    // Nothing when there is no ground at all, or an end is not a finite point.
    std::optional<NavPath> findPath(Vec2 from, Vec2 to) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace Engine
