#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace BuildMaps {
using namespace Engine;

using Line = std::vector<Vec2>;

// A smooth curve through the points, as a line of short segments.
Line curveThrough(const Line& points);
// Evenly spaced points along the line, about `step` apart, both ends included.
Line resampled(const Line& line, float step);
// The unit vector to the left of the line's direction at a point.
Vec2 leftAt(const Line& line, std::size_t index);

float distanceTo(const Rect& box, Vec2 point);
Rect grown(const Rect& box, float margin);
Line cornersOf(const Rect& box);

} // namespace BuildMaps
