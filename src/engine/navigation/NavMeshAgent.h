#pragma once

#include "engine/navigation/NavShapes.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

// Asks the scene's NavMeshSurface for paths from its object. It never moves or turns the object: walking is left to its
// owner, for whom it keeps a speed and a radius. How far paths stay from edges is the surface's clearance.
class NavMeshAgent : public Component {
public:
    static void describe(Fields<NavMeshAgent>& f);

    NavArea area() const { return m_area; }
    void setArea(NavArea area) { m_area = area; }
    float speed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    float radius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }

    // Nothing while the agent is not live or the scene has no mesh.
    std::optional<NavPath> calculatePath(Vec2 target) const;

private:
    NavArea m_area = NavArea::Ground;
    float m_speed = 1;
    float m_radius = 0.2f;
};

} // namespace Engine
