/*
 * Passes path requests to the current surface with the object's position and the agent's area;
 * speed and radius are stored but do not affect the path.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Object.h"

namespace Engine {

REGISTER_COMPONENT(NavMeshAgent);

void NavMeshAgent::describe(Fields<NavMeshAgent>& f) {
    f("area", &NavMeshAgent::m_area)("speed", &NavMeshAgent::m_speed)("radius", &NavMeshAgent::m_radius);
}

std::optional<NavPath> NavMeshAgent::calculatePath(Vec2 target) const {
    const Ref<NavMeshSurface> surface = NavMeshSurface::current();
    // Must come before object() is used below.
    if (!isLive() || !surface)
        return std::nullopt;
    return surface->findPath(object().position(), target, m_area);
}

} // namespace Engine
