/*
 * Keeps a polygon in its object's own coordinates and hands out a copy moved into the world's x/y
 * plane; the fields themselves stay local. An outline or hole too short to enclose anything is
 * refused by validate.
 */
#include "engine/navigation/NavMeshArea.h"

#include "engine/scene/Object.h"

#include <algorithm>

namespace Engine {

REGISTER_COMPONENT(NavMeshArea);

void NavMeshArea::describe(Fields<NavMeshArea>& f) {
    f("outline", &NavMeshArea::m_outline)("holes", &NavMeshArea::m_holes)("area", &NavMeshArea::m_area);
}

NavPolygon NavMeshArea::worldPolygon() const {
    // Takes the outline by reference, so the copy's points are overwritten in place. The z that
    // toWorld yields is dropped.
    const auto moveToWorld = [this](NavOutline& outline) {
        for (Vec2& point : outline)
            point = object().toWorld(Vec3(point, 0));
    };
    NavPolygon polygon{m_outline, m_holes, m_area};
    moveToWorld(polygon.outline);
    std::ranges::for_each(polygon.holes, moveToWorld);
    return polygon;
}

void NavMeshArea::validate() {
    const auto isTooShort = [](const NavOutline& outline) { return outline.size() < 3; };
    if (isTooShort(m_outline) || std::ranges::any_of(m_holes, isTooShort))
        fail("an outline or a hole needs at least three points");
}

} // namespace Engine
