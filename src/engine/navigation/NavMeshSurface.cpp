#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/NavMeshArea.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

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
    meshFor(NavArea::Ground);
    service<CurrentSurface>().surface = this;
}

NavMesh& NavMeshSurface::meshFor(NavArea traveller) {
    return m_meshes.try_emplace(traveller, m_polygons, traveller, m_clearance).first->second;
}

} // namespace Engine
