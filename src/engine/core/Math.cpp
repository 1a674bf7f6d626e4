/*
 * Rotations, directions and gradual movement for the engine. The public overloads for numbers and
 * vectors share the templates below, so a change there affects both. Degrees become radians on the
 * way into glm, and wrappedDegrees brings them back.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float shortestDirection = 1e-5f;

template <class V>
V unitOrZero(V v) {
    const float length = glm::length(v);
    return length > shortestDirection ? v / length : V(0);
}

template <class V>
V stepTowards(V current, V target, float maxStep) {
    // From 2 towards 10 with a step of 3 this gives 5. The test for zero distance prevents a
    // division by zero when maxStep is negative.
    const float distance = glm::length(target - current);
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

template <class V>
V springTowards(V current, V target, V& velocity, float smoothTime, float dt) {
    if (dt <= 0)
        return current;
    // The floor keeps omega finite when smoothTime is zero.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * dt);
    const V offset = current - target;
    // This is the exact solution of the spring over dt, not an approximation by small steps. From
    // 0 to 10 at rest, with smoothTime 1 and dt 0.1, omega is 2, push is -2 and the result about
    // 0.18.
    const V push = (velocity + omega * offset) * dt;
    const V nextOffset = (offset + push) * decay;
    // A negative product means that the step has passed the target, so it ends there at rest.
    if (glm::dot(offset, nextOffset) < 0) {
        velocity = V(0);
        return target;
    }
    velocity = (velocity - omega * push) * decay;
    return target + nextOffset;
}

float wrappedDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding must not turn a zero angle into 359.9999.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.f);
}

} // namespace

Quat angleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), normalized(axis));
}

Quat fromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    const Quat roll = glm::angleAxis(radians.z, Vec3(0, 0, 1));
    if (degrees.x == 0 && degrees.y == 0)
        return roll;
    // The rightmost factor turns first: z, then x, then y.
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * roll;
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Column 2 is where +z ends up, and its length in the xz plane is the cosine of x. That is
    // never negative here, so x comes out within 90 degrees of level: (100, 0, 0) reads back as
    // the equal rotation (80, 180, 180).
    const float cosX = std::hypot(m[2].x, m[2].z);
    const float x = wrappedDegrees(std::atan2(-m[2].y, cosX));
    // Looking straight up or down, y and z turn about one axis: y takes all of it.
    if (cosX < 1e-4f)
        return {x, wrappedDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {x, wrappedDegrees(std::atan2(m[2].x, m[2].z)), wrappedDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3(0))
        return {1, 0, 0, 0};
    Vec3 x = normalized(glm::cross(up, z));
    if (x == Vec3(0))
        x = normalized(glm::cross(std::abs(z.z) < 0.9f ? Vec3(0, 0, -z.y - z.x) : Vec3(0, 1, 0), z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec2 normalized(Vec2 v) {
    return unitOrZero(v);
}

Vec3 normalized(Vec3 v) {
    return unitOrZero(v);
}

float moveTowards(float current, float target, float maxStep) {
    return stepTowards(current, target, maxStep);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep) {
    return stepTowards(current, target, maxStep);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    return springTowards(current, target, velocity, smoothTime, dt);
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt) {
    return springTowards(current, target, velocity, smoothTime, dt);
}

} // namespace Engine
