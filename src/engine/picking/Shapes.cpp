/*
 * Solves each shape's bounds and ray entry. Bounds are made in the world, from transformed corners
 * or, for a disc, from the matrix itself. The entry functions work on a ray that Collider::entryOf
 * has already moved into local space, and must return 0 when it starts inside. They must also
 * accept a direction of zero, with which FlatCollider::contains asks whether a point is inside.
 */
#include "engine/picking/Shapes.h"

#include <limits>

namespace Engine {
namespace {

std::vector<Vec3> boxCorners(Vec3 centre, Vec3 size) {
    std::vector<Vec3> corners;
    corners.reserve(8);
    for (int i = 0; i < 8; ++i)
        corners.push_back(centre + size * (Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f));
    return corners;
}

// Cuts the ray down to the stretch between each pair of opposite faces. From x = -3 along (1, 0,
// 0), a unit box at the origin leaves 2.5 to 3.5, so it enters at 2.5.
std::optional<float> boxEntry(const Ray& ray, Vec3 centre, Vec3 size) {
    const Vec3 low = centre - size * 0.5f - ray.origin;
    const Vec3 high = low + size;
    // Starting at 0 gives 0 for a start inside, and makes a box behind the ray fail, as its leave
    // is negative.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float step = ray.direction[axis];
        if (step != 0) {
            enter = std::max(enter, (step > 0 ? low : high)[axis] / step);
            leave = std::min(leave, (step > 0 ? high : low)[axis] / step);
        } else if (low[axis] > 0 || high[axis] < 0) {
            // The ray runs parallel to these faces and outside them. A flat box at z = 0 passes,
            // since its low and high are both 0.
            return std::nullopt;
        }
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

REGISTER_COMPONENT(DiscCollider);
REGISTER_COMPONENT(RectCollider);
REGISTER_COMPONENT(OutlineCollider);
REGISTER_COMPONENT(CuboidCollider);

Rect DiscCollider::bounds() const {
    const Mat4& m = object().localToWorld();
    // A turned or stretched circle reaches this far along each world axis per unit of radius. At
    // 45 degrees, hypot(0.71, 0.71) is 1, so turning alone does not widen the box.
    const Vec2 stretch(std::hypot(m[0].x, m[1].x), std::hypot(m[0].y, m[1].y));
    return Rect::around(object().toWorld({offset, 0}), stretch * (2 * radius));
}

std::optional<float> DiscCollider::localEntryOf(const Ray& ray) const {
    const Vec2 toCentre = offset - Vec2(ray.origin);
    const Vec2 direction = ray.direction;
    const float outside = glm::dot(toCentre, toCentre) - radius * radius;
    if (outside <= 0)
        return 0.f;
    const float along = glm::dot(toCentre, direction);
    // The quadratic for the distance to the circle. With the centre 5 ahead, radius 1 and a
    // direction of length 1, outside is 24 and the discriminant 1, so the entry is at 5 - 1 = 4.
    const float discriminant = along * along - glm::dot(direction, direction) * outside;
    // The centre is not ahead, or the line passes beside the disc. A zero direction ends here too,
    // before the division.
    if (along <= 0 || discriminant < 0)
        return std::nullopt;
    return (along - std::sqrt(discriminant)) / glm::dot(direction, direction);
}

Rect RectCollider::bounds() const {
    return worldBoundsOf(boxCorners({offset, 0}, {size, 0}));
}

std::optional<float> RectCollider::localEntryOf(const Ray& ray) const {
    return boxEntry(ray, {offset, 0}, {size, 0});
}

Rect OutlineCollider::bounds() const {
    std::vector<Vec3> corners;
    for (const Vec2& point : points)
        corners.emplace_back(point + offset, 0);
    return worldBoundsOf(corners);
}

std::optional<float> OutlineCollider::localEntryOf(const Ray& ray) const {
    const Vec2 origin = Vec2(ray.origin) - offset;
    bool isInside = false;
    std::optional<float> nearest;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = points[i] - origin;
        const Vec2 to = points[(i + 1) % points.size()] - origin;
        const Vec2 edge = to - from;
        // Counts the edges that a line from the origin towards +x crosses; an odd number means
        // inside. The test on y counts a shared corner once and keeps level edges from dividing by
        // zero.
        if ((from.y > 0) != (to.y > 0) && from.x - from.y / edge.y * edge.x > 0)
            isInside = !isInside;

        const float slant = cross(ray.direction, edge);
        // Parallel to the edge, or no direction at all: then only isInside decides.
        if (slant == 0)
            continue;
        // Solves direction * distance = from + edge * alongEdge. For an edge from (2, -1) to (2,
        // 1) and direction (1, 0), slant is 2, distance 2 and alongEdge 0.5, its middle.
        const float distance = cross(from, edge) / slant;
        const float alongEdge = cross(from, ray.direction) / slant;
        if (distance >= 0 && alongEdge >= 0 && alongEdge <= 1)
            nearest = std::min(nearest.value_or(distance), distance);
    }
    return isInside ? 0.f : nearest;
}

Rect CuboidCollider::bounds() const {
    return worldBoundsOf(boxCorners(offset, size));
}

std::optional<float> CuboidCollider::localEntryOf(const Ray& ray) const {
    return boxEntry(ray, offset, size);
}

} // namespace Engine
