/*
 * Plane geometry for the roads, the scenery and the rows of props. A few hand-set points become a
 * dense curve in curveThrough, and resampled then spaces the points by length, however unevenly
 * the source set them. Both need at least one point.
 */
#include "build-maps/Geometry.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include <algorithm>

namespace BuildMaps {

Line curveThrough(const Line& points) {
    constexpr int steps = 24;
    // Clamping repeats the end points, since a Catmull-Rom span needs a neighbour on either side.
    const auto at = [&](std::ptrdiff_t i) { return points[std::clamp<std::ptrdiff_t>(i, 0, std::ssize(points) - 1)]; };
    Line curve;
    for (int i = 0; i + 1 < std::ssize(points); ++i)
        for (int step = 0; step < steps; ++step)
            curve.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(step) / steps));
    curve.push_back(points.back());
    return curve;
}

Line resampled(const Line& line, float step) {
    std::vector<float> lengths{0};
    for (std::size_t i = 1; i < line.size(); ++i)
        lengths.push_back(lengths.back() + glm::distance(line[i - 1], line[i]));

    // A line of length 10 with a step of 3 is cut into round(3.33) = 3 pieces, with points at 0,
    // 3.33, 6.67 and 10.
    const float count = std::max(1.f, std::round(lengths.back() / step));
    Line points{line.front()};
    for (float i = 1; i < count; ++i) {
        const float along = lengths.back() * i / count;
        // Taking the first length greater than `along` keeps the divisor below above 0, even where
        // the line repeats a point.
        const auto end = std::ranges::upper_bound(lengths, along) - lengths.begin();
        points.push_back(
            glm::mix(line[end - 1], line[end], (along - lengths[end - 1]) / (lengths[end] - lengths[end - 1])));
    }
    points.push_back(line.back());
    return points;
}

Vec2 leftAt(const Line& line, std::size_t index) {
    const Vec2 ahead = normalized(line[std::min(index + 1, line.size() - 1)] - line[index > 0 ? index - 1 : 0]);
    return {-ahead.y, ahead.x};
}

float distanceTo(const Rect& box, Vec2 point) {
    return glm::distance(point, glm::clamp(point, box.min, box.max));
}

Rect grown(const Rect& box, float margin) {
    return {box.min - margin, box.max + margin};
}

Line cornersOf(const Rect& box) {
    return {box.min, box.at({1, 0}), box.max, box.at({0, 1})};
}

} // namespace BuildMaps
