#pragma once

#include "engine/navigation/NavShapes.h"
#include "engine/scene/Component.h"

namespace Engine {

// A polygon, in its object's x/y plane, from which the NavMeshSurface above it builds:
//     <NavMeshArea outline="0 0, 9 0, 9 5, 0 5"><holes><hole>2 2, 3 2, 3 3</hole></holes></NavMeshArea>
class NavMeshArea : public Component {
public:
    static void describe(Fields<NavMeshArea>& f);

    NavPolygon worldPolygon() const;

    void validate() override;

private:
    NavOutline m_outline;
    std::vector<NavOutline> m_holes;
    NavArea m_area = NavArea::Ground;
};

} // namespace Engine
