/*
 * Builds a mesh for a line each time it is drawn. The points are flattened to a path without
 * repeats, each path point gets four corners across the band along its mitre, and neighbouring
 * points are joined by three strips, of which the outer two fade to nothing.
 */
#include "engine/render/world/LineRenderer.h"

namespace Engine {
namespace {

constexpr float samePointDistance = 1e-4f;
// In half widths; a sharper corner is drawn thinner instead of as a long spike.
constexpr float longestMitre = 3;
constexpr int cornersPerPoint = 4;

// Without repeats, which have no direction. A loop ends with its first point again.
std::vector<Vec2> pathThrough(const std::vector<Vec3>& points, bool isLoop) {
    std::vector<Vec2> path;
    const auto add = [&](Vec2 point) {
        if (path.empty() || glm::distance(point, path.back()) > samePointDistance)
            path.push_back(point);
    };
    for (const Vec3& point : points)
        add(point);
    // Two points make no loop. If the last point already lies on the first, add() leaves out the
    // repeat.
    if (isLoop && path.size() > 2)
        add(path.front());
    return path;
}

// From a point of the path to the left edge of a band two units wide.
Vec2 mitreAt(const std::vector<Vec2>& path, std::size_t i) {
    const std::size_t last = path.size() - 1;
    const bool isClosed = last > 2 && glm::distance(path[0], path[last]) <= samePointDistance;
    const auto normalOf = [&](std::size_t segment) {
        const Vec2 along = normalized(path[segment + 1] - path[segment]);
        return Vec2(-along.y, along.x);
    };
    // An open end uses its one segment for both sides. A closed path wraps round: in a triangle,
    // where last is 3, point 0 lies between segments 2 and 0, as point 3 does, so the ends meet.
    const Vec2 before = normalOf(i > 0 ? i - 1 : isClosed ? last - 1 : 0);
    const Vec2 after = normalOf(i < last ? i : isClosed ? 0 : last - 1);
    const Vec2 middle = normalized(before + after);
    // Dividing keeps the band's width through a bend: at a right angle the dot is 0.71 and the
    // mitre 1.41 long. Where the path doubles straight back, the normals cancel out and the one
    // before serves.
    return middle == Vec2(0) ? before : middle / std::max(glm::dot(middle, after), 1 / longestMitre);
}

std::vector<int> bandIndices(int pointCount) {
    std::vector<int> indices;
    // The fourth corner of each point starts no strip, as it would join the next point's first.
    // Two points give 3 strips, so 18 indices.
    for (int i = 0; i < (pointCount - 1) * cornersPerPoint; ++i)
        if (const int ahead = i + cornersPerPoint; (i + 1) % cornersPerPoint != 0)
            indices.insert(indices.end(), {i, i + 1, ahead + 1, i, ahead + 1, ahead});
    return indices;
}

} // namespace

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::describe(Fields<LineRenderer>& f) {
    f("points", &LineRenderer::points)("width", &LineRenderer::width)("color", &LineRenderer::color);
    f("isLoop", &LineRenderer::isLoop)("isWorldSpace", &LineRenderer::isWorldSpace);
    f("sprite", &LineRenderer::sprite)("blend", &LineRenderer::blend);
}

void LineRenderer::draw(DrawList& list) {
    const std::vector<Vec2> path = pathThrough(points, isLoop);
    const Mat4 toWorld = isWorldSpace ? Mat4(1) : object().localToWorld();
    const float pixelsPerUnit = list.pixelsPerUnit(toWorld).x;
    if (path.size() < 2 || width <= 0 || pixelsPerUnit <= 0)
        return;

    std::vector<float> distances{0};
    for (std::size_t i = 1; i < path.size(); ++i)
        distances.push_back(distances.back() + glm::distance(path[i - 1], path[i]));

    // The device does not smooth edges, so each fades out over one pixel.
    const float outer = (width + 1 / pixelsPerUnit) / 2;
    // At width 0.1 and 100 pixels a unit, outer is 0.055 and inner 0.045, so the fade is centred
    // on the true edge. Below one pixel of width, inner is 0.
    const float inner = std::max(outer - 1 / pixelsPerUnit, 0.f);
    std::vector<DrawList::Corner> corners;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2 mitre = mitreAt(path, i);
        for (const float side : {-outer, -inner, inner, outer}) {
            // The path has no repeats, so its whole length is above 0. Across the band, v runs
            // from 0 to 1.
            const Vec2 uv = sprite ? sprite->uvAt({distances[i] / distances.back(), 0.5f + side / outer / 2}) : Vec2(0);
            corners.push_back({path[i] + mitre * side, uv, std::abs(side) == outer ? color.withAlpha(0) : color});
        }
    }
    list.addMesh(sprite ? sprite->texture : nullptr, toWorld, corners, bandIndices(static_cast<int>(path.size())),
                 blend);
}

} // namespace Engine
