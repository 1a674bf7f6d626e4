#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/NavMeshArea.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

// Four tiles cost a few milliseconds; a stage's whole mesh at once held its frame for over 10.
constexpr int tilesPerFrame = 4;

struct CurrentSurface {
    Ref<NavMeshSurface> surface;
};

} // namespace

REGISTER_COMPONENT(NavMeshSurface);

Ref<NavMeshSurface> NavMeshSurface::current() {
    return service<CurrentSurface>().surface;
}

std::optional<NavPath> NavMeshSurface::findPath(Vec2 from, Vec2 to, NavArea traveller) {
    if (!isLive() || m_meshes.empty())
        return std::nullopt;
    NavMesh& mesh = meshFor(traveller);
    mesh.setObstacles(NavMeshObstacle::carvedBoxes());
    return mesh.findPath(from, to);
}

Routine NavMeshSurface::coBuild() {
    co_await nextFrame();
    m_meshes.clear();
    m_polygons.clear();
    for (const Ref<NavMeshArea>& area : object().getAllInChildren<NavMeshArea>())
        if (area->isLive())
            m_polygons.push_back(area->worldPolygon());
    // The flyers' mesh waits until one of them asks for a path.
    NavMesh ground(m_polygons, NavArea::Ground, m_clearance, NavMesh::Unbuilt{});
    while (ground.buildTiles(tilesPerFrame))
        co_await nextFrame();
    m_meshes.insert_or_assign(NavArea::Ground, std::move(ground));
    service<CurrentSurface>().surface = this;
}

NavMesh& NavMeshSurface::meshFor(NavArea traveller) {
    return m_meshes.try_emplace(traveller, m_polygons, traveller, m_clearance).first->second;
}

} // namespace Engine
