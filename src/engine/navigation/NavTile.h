#pragma once

#include "engine/navigation/NavShapes.h"

// The making of one square of a NavMesh. Recast's ground plane is x/z, so our y is its z and all heights are zero.
namespace Engine::NavTile {

inline constexpr float cellSize = 0.1f;
inline constexpr int cellsPerSide = 64;
inline constexpr float side = cellSize * cellsPerSide;

// How far beyond its square the shapes that affect a tile may lie.
float margin(float clearance);

// Detour's data for the tile at `index`, counted from `origin`. Empty when it has no ground.
std::vector<unsigned char> build(Vec2 origin, IVec2 index, const std::vector<NavPolygon>& ground,
                                 const std::vector<NavOutline>& obstacles, float clearance);

} // namespace Engine::NavTile
