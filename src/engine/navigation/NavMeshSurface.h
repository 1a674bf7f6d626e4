#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

#include <map>

namespace Engine {

// The scene's navigation mesh, in the world's x/y plane, made from the NavMeshAreas on and below its object.
class NavMeshSurface : public Component {
public:
    static void describe(Fields<NavMeshSurface>& f) { f("clearance", &NavMeshSurface::m_clearance); }

    // The surface that was built last; null once it is destroyed.
    static Ref<NavMeshSurface> current();

    // Builds from the areas that are live in the next frame, a few tiles a frame. Await the handle, or poll its
    // isRunning().
    RoutineHandle buildAsync() { return startRoutine(coBuild()); }
    // Nothing before the build has ended, and while the surface is not live.
    std::optional<NavPath> findPath(Vec2 from, Vec2 to, NavArea traveller);

private:
    Routine coBuild();
    NavMesh& meshFor(NavArea traveller);

    float m_clearance = 0.2f;
    std::vector<NavPolygon> m_polygons;
    std::map<NavArea, NavMesh> m_meshes;
};

} // namespace Engine
