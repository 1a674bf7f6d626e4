/*
 * Builds a tiled Detour mesh from flat polygons and answers path queries on it. Construction lays
 * out the grid from the polygons' bounds, buildTiles fills it in index order, and setObstacles
 * rebuilds the built tiles near boxes that changed. findPath snaps both ends onto the mesh, finds
 * a corridor of polygons between them, pulls it straight into corners and drops the corners that a
 * direct line can skip. All of it works on State, whose bounds and tile count are fixed before the
 * first tile is built.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Error.h"
#include "engine/core/Owned.h"
#include "engine/navigation/NavTile.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <span>

namespace Engine {
namespace {

// Detour's 32-bit references leave 22 bits for the tile and the polygon in it.
constexpr int mostTilesPerSide = 64;
// 64 * 64 tiles take 12 bits and 1024 polygons take 10, which uses up all 22: raising one limit
// means lowering the other.
constexpr int mostPolygonsPerTile = 1024;
constexpr int mostSearchNodes = 8192;
constexpr int longestPath = 1024;
constexpr float nearbyGround = 3;

using Point = std::array<float, 3>;

// A point on the mesh and the polygon that it is on.
struct Place {
    Point point{};
    // 0 is Detour's null reference: no polygon was found.
    dtPolyRef polygon = 0;
};

// Detour's ground plane is x/z with y up, so our y becomes its z and the height is 0 throughout.
Point toPoint(Vec2 v) {
    return {v.x, 0, v.y};
}

Vec2 toVec2(const Point& point) {
    return {point[0], point[2]};
}

bool isFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

void require(dtStatus status) {
    // Only outright failure throws. A partial path is a success with a detail flag and passes,
    // which findPath relies on.
    if (dtStatusFailed(status))
        fail("the navigation mesh failed with status {:#x}", status);
}

Rect boundsOf(const NavOutline& points) {
    // Starts from the first point, not from zero, so that the origin is not drawn into the bounds.
    Rect bounds = points.empty() ? Rect{} : Rect{points[0], points[0]};
    for (const Vec2& point : points)
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

NavOutline outlineOf(const NavBox& box) {
    // Any thinner and it could slip between the centres of the cells.
    const Vec2 half = glm::max(glm::abs(box.size), 1.5f * NavTile::cellSize) / 2.f;
    // The box's own axes are this direction and its quarter turn. At angle 0 with half sizes 2 and
    // 1 around the origin, the corners are (-2, -1), (2, -1), (2, 1) and (-2, 1).
    const Vec2 right(std::cos(glm::radians(box.angle)), std::sin(glm::radians(box.angle)));
    const Vec2 x = right * half.x;
    const Vec2 y = Vec2(-right.y, right.x) * half.y;
    return {box.centre - x - y, box.centre + x - y, box.centre + x + y, box.centre - x + y};
}

} // namespace

struct NavMesh::State {
    // The constructor fills the first three members by position, so their order matters.
    std::vector<NavPolygon> ground;
    NavArea traveller;
    float clearance;
    std::vector<NavBox> obstacles;
    Rect bounds;
    IVec2 tileCount;
    // Tiles are built in the order of their index, row by row.
    int builtTiles = 0;
    // The mesh points into these.
    std::vector<std::vector<unsigned char>> tiles;
    // Declared after the tiles and before the query, so that on destruction the query goes first,
    // then the mesh, then the buffers it points into.
    Owned<dtNavMesh, dtFreeNavMesh> mesh{dtAllocNavMesh()};
    Owned<dtNavMeshQuery, dtFreeNavMeshQuery> query{dtAllocNavMeshQuery()};
    dtQueryFilter filter;

    void layOutTiles();
    std::vector<NavOutline> carvedOutlines() const;
    void buildTilesUnder(const std::vector<Rect>& changes);
    void buildTile(IVec2 index, const std::vector<NavOutline>& carved);
    Place snap(Vec2 position) const;
    Place nearestReachable(const Place& start, Vec2 target) const;
    std::vector<dtPolyRef> corridorBetween(const Place& start, const Place& end) const;
    bool sees(Vec2 from, Vec2 to) const;
    std::vector<Vec2> cornersAlong(std::span<const dtPolyRef> corridor, const Place& start, const Place& end) const;
    std::vector<Vec2> shortened(const std::vector<Vec2>& corners) const;
};

void NavMesh::State::layOutTiles() {
    NavOutline points;
    for (const NavPolygon& polygon : ground)
        points.insert(points.end(), polygon.outline.begin(), polygon.outline.end());
    bounds = boundsOf(points);
    const float widest = mostTilesPerSide * NavTile::side;
    // Each point is tested, because a NaN can get lost in the min and max of the bounds. Staying
    // below 64 sides keeps the tile count, rounded down plus one, at 64 or less.
    if (!std::ranges::all_of(points, isFinite) || std::max(bounds.size().x, bounds.size().y) >= widest)
        fail("the walkable area must fit into {:.0f} units each way", widest);
    // An area 2.5 sides wide gets 3 tiles; one of exactly 2 sides gets 3 as well, so its far edge
    // still lies in a tile. No ground gives a single tile.
    tileCount = IVec2(bounds.size() / NavTile::side) + 1;
    tiles.resize(static_cast<std::size_t>(tileCount.x) * tileCount.y);
    const dtNavMeshParams params{
        {bounds.min.x, 0, bounds.min.y}, NavTile::side, NavTile::side, tileCount.x * tileCount.y, mostPolygonsPerTile};
    require(mesh->init(&params));
    require(query->init(mesh.get(), mostSearchNodes));
}

std::vector<NavOutline> NavMesh::State::carvedOutlines() const {
    std::vector<NavOutline> carved;
    std::ranges::transform(obstacles, std::back_inserter(carved), outlineOf);
    return carved;
}

// Tiles not built yet are left to buildTiles(), which takes the obstacles as they are then.
void NavMesh::State::buildTilesUnder(const std::vector<Rect>& changes) {
    const std::vector<NavOutline> carved = carvedOutlines();
    // A tile is affected by what lies in the margin around it too, so a box outside the tile but
    // within that margin still rebuilds it.
    const Vec2 reach(NavTile::side + 2 * NavTile::margin(clearance));
    for (int index = 0; index < builtTiles; ++index) {
        const IVec2 at(index % tileCount.x, index / tileCount.x);
        const Rect tile = Rect::around(bounds.min + (Vec2(at) + 0.5f) * NavTile::side, reach);
        if (std::ranges::any_of(changes, [&](const Rect& change) { return change.overlaps(tile); }))
            buildTile(at, carved);
    }
}

void NavMesh::State::buildTile(IVec2 index, const std::vector<NavOutline>& carved) {
    // The old tile must leave the mesh before its buffer is overwritten below, as the mesh still
    // points into it.
    if (const dtTileRef old = mesh->getTileRefAt(index.x, index.y, 0))
        require(mesh->removeTile(old, nullptr, nullptr));
    std::vector<unsigned char>& data = tiles[index.y * tileCount.x + index.x];
    data = NavTile::build(bounds.min, index, ground, carved, clearance);
    // A tile without ground is not added, and a later rebuild then finds nothing to remove. The
    // flags of 0 leave the buffer's ownership with tiles.
    if (!data.empty())
        require(mesh->addTile(data.data(), static_cast<int>(data.size()), 0, 0, nullptr));
}

Place NavMesh::State::snap(Vec2 position) const {
    position = glm::clamp(position, bounds.min, bounds.max);
    Place place;
    // Looks close by first, and over the whole area only when that finds nothing near enough.
    for (const float reach : {nearbyGround, glm::length(bounds.size())}) {
        const Point extents{reach, 1, reach};
        require(query->findNearestPoly(toPoint(position).data(), extents.data(), &filter, &place.polygon,
                                       place.point.data()));
        // The search covers a square, so a hit may lie farther off than reach, at (3, 3) for
        // instance, which is 4.2 away, while ground 3.5 straight to the side was missed. The wider
        // search then settles it.
        if (place.polygon && glm::distance(toVec2(place.point), position) <= reach)
            break;
    }
    return place;
}

// Detour's own partial paths end in the polygon whose entrance is nearest, which can be well to one side.
Place NavMesh::State::nearestReachable(const Place& start, Vec2 target) const {
    std::vector<dtPolyRef> reachable(mostSearchNodes);
    int count = 0;
    // The radius is the diagonal of the bounds, so the search spreads from the start over
    // everything connected to it, up to mostSearchNodes polygons.
    require(query->findPolysAroundCircle(start.polygon, start.point.data(), glm::length(bounds.size()), &filter,
                                         reachable.data(), nullptr, nullptr, &count, mostSearchNodes));
    Place nearest = start;
    for (const dtPolyRef polygon : std::span(reachable).first(count)) {
        Place place{.polygon = polygon};
        require(query->closestPointOnPolyBoundary(polygon, toPoint(target).data(), place.point.data()));
        // The start itself is the first candidate, so the path stays there when nothing reachable
        // is nearer to the target.
        if (glm::distance(toVec2(place.point), target) < glm::distance(toVec2(nearest.point), target))
            nearest = place;
    }
    return nearest;
}

std::vector<dtPolyRef> NavMesh::State::corridorBetween(const Place& start, const Place& end) const {
    std::vector<dtPolyRef> corridor(longestPath);
    int length = 0;
    // When the end cannot be reached, this still succeeds with a corridor that stops short of it;
    // the caller compares the last polygon to tell.
    require(query->findPath(start.polygon, end.polygon, start.point.data(), end.point.data(), &filter, corridor.data(),
                            &length, longestPath));
    corridor.resize(length);
    return corridor;
}

bool NavMesh::State::sees(Vec2 from, Vec2 to) const {
    // A ray from a vertex or an edge can leave on its wrong side, so it starts a little way along.
    const Vec2 way = to - from;
    const Place start = snap(from + normalized(way) * 0.001f);
    dtRaycastHit hit{};
    const dtStatus status = query->raycast(start.polygon, start.point.data(), toPoint(to).data(), &filter, 0, &hit);
    // The ray counts as arrived if it stops less than 0.001 units short, since corners lie on
    // edges. Over a way of 10, t = 0.99995 leaves 0.0005 and passes.
    return dtStatusSucceed(status) && (hit.t >= 1 || (1 - hit.t) * glm::length(way) < 0.001f);
}

std::vector<Vec2> NavMesh::State::cornersAlong(std::span<const dtPolyRef> corridor, const Place& start,
                                               const Place& end) const {
    // Room for both ends and a corner per polygon. Each Point is three packed floats, so Detour
    // can fill the vector as one flat array.
    std::vector<Point> points(corridor.size() + 2);
    int count = 0;
    require(query->findStraightPath(start.point.data(), end.point.data(), corridor.data(),
                                    static_cast<int>(corridor.size()), points[0].data(), nullptr, nullptr, &count,
                                    static_cast<int>(points.size())));
    std::vector<Vec2> corners;
    corners.reserve(count);
    for (int index = 0; index < count; ++index)
        corners.push_back(toVec2(points[index]));
    return corners;
}

// The corridor is chosen by the middles of polygon edges, which can bend a path round a tile's corner in open ground.
std::vector<Vec2> NavMesh::State::shortened(const std::vector<Vec2>& corners) const {
    std::vector<Vec2> result{corners.at(0)};
    std::size_t at = 0;
    do {
        std::size_t next = corners.size() - 1;
        // Tries the farthest corner first and steps back. The very next corner needs no test, as
        // the straight path already leads there. If corner 0 of 0 to 3 sees 2 but not 3, the
        // result is 0, 2, 3.
        while (next > at + 1 && !sees(corners[at], corners[next]))
            --next;
        // A lone corner, from a path that ends where it starts, is added a second time here, so a
        // result has at least two points.
        result.push_back(corners[next]);
        at = next;
    } while (at + 1 < corners.size());
    return result;
}

NavMesh::NavMesh(std::vector<NavPolygon> polygons, NavArea traveller, float clearance)
    : NavMesh(std::move(polygons), traveller, clearance, Unbuilt{}) {
    buildTiles(m_state->tileCount.x * m_state->tileCount.y);
}

NavMesh::NavMesh(std::vector<NavPolygon> polygons, NavArea traveller, float clearance, Unbuilt)
    : m_state(new State{std::move(polygons), traveller, std::clamp(clearance, 0.f, NavTile::side)}) {
    // Has to happen before the layout, which measures the bounds from the polygons that are left.
    if (traveller == NavArea::Ground)
        std::erase_if(m_state->ground, [](const NavPolygon& polygon) { return polygon.area != NavArea::Ground; });
    m_state->layOutTiles();
}

bool NavMesh::buildTiles(int count) {
    State& state = *m_state;
    const int allTiles = state.tileCount.x * state.tileCount.y;
    // With 8 of 10 tiles built, a count of 5 stops at 10. A negative count builds nothing and just
    // tells whether tiles are left.
    const int end = std::min(allTiles, state.builtTiles + std::max(count, 0));
    const std::vector<NavOutline> carved = state.carvedOutlines();
    // The counter moves on after the tile is built, so one that throws is tried again by the next
    // call.
    for (; state.builtTiles < end; ++state.builtTiles)
        state.buildTile({state.builtTiles % state.tileCount.x, state.builtTiles / state.tileCount.x}, carved);
    return state.builtTiles < allTiles;
}

// Defaulted here, where State is complete, as unique_ptr needs that to delete it. A mesh that was
// moved from has no State and can only be assigned to or destroyed.
NavMesh::NavMesh(NavMesh&&) noexcept = default;
NavMesh& NavMesh::operator=(NavMesh&&) noexcept = default;
NavMesh::~NavMesh() = default;

void NavMesh::setObstacles(std::vector<NavBox> obstacles) {
    // Obstacles affect ground travellers only; for others the list stays empty.
    if (m_state->traveller != NavArea::Ground || obstacles == m_state->obstacles)
        return;
    std::vector<Rect> changes;
    const auto addMissing = [&](const std::vector<NavBox>& boxes, const std::vector<NavBox>& others) {
        for (const NavBox& box : boxes)
            if (std::ranges::find(others, box) == others.end())
                changes.push_back(boundsOf(outlineOf(box)));
    };
    // Compared both ways, so a box that moved marks its new place to be carved and its old one to
    // be filled in again.
    addMissing(obstacles, m_state->obstacles);
    addMissing(m_state->obstacles, obstacles);
    // Stored before the rebuild, which carves the boxes held in State.
    m_state->obstacles = std::move(obstacles);
    m_state->buildTilesUnder(changes);
}

std::optional<NavPath> NavMesh::findPath(Vec2 from, Vec2 to) const {
    if (!isFinite(from) || !isFinite(to))
        return std::nullopt;
    const State& state = *m_state;
    const Place start = state.snap(from);
    Place end = state.snap(to);
    if (!start.polygon || !end.polygon)
        return std::nullopt;

    std::vector<dtPolyRef> corridor = state.corridorBetween(start, end);
    // An end off the mesh was already snapped, so a path to the ground nearest to it counts as
    // complete. It is partial only when the corridor stops short of that place.
    const bool isPartial = corridor.back() != end.polygon;
    if (isPartial) {
        // Measured from the point asked for, not from where it was snapped to.
        end = state.nearestReachable(start, to);
        corridor = state.corridorBetween(start, end);
    }
    return NavPath{state.shortened(state.cornersAlong(corridor, start, end)), isPartial};
}

} // namespace Engine
