#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// x points right, y up and z into the screen. Angles are in degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// An axis-aligned rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    // The point at a fraction of each side: (0, 0) is min and (1, 1) is max.
    Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& other) const { return !intersection(other).isEmpty(); }
    Rect intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    // The smallest rectangle that holds both.
    Rect joined(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

// Turns about z, then x, then y.
Quat fromEuler(Vec3 degrees);
// The inverse of fromEuler, each angle in [0, 360).
Vec3 toEuler(Quat rotation);
Quat angleAxis(float degrees, Vec3 axis);
// The rotation that takes +z to `forward` and keeps +y as near to `up` as it can. A zero `forward` gives no rotation.
Quat lookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

// The unit vector, or zero for one too short to have a direction.
Vec2 normalized(Vec2 v);
Vec3 normalized(Vec3 v);

float moveTowards(float current, float target, float maxStep);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep);

// One step of a critically damped spring that arrives in about `smoothTime` and never overshoots.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt);

} // namespace Engine
