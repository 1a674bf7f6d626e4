/*
 * Solves the equations of a throw without drag: launch speed, launch angle, times, range and the
 * points along the way. Angles go in and out in degrees. The last path is also kept in one shared
 * place, so a later computation replaces it for all readers.
 */
#include "zelnor/motion/curve/HelperTrajectory.h"

#include "engine/scene/Object.h"

namespace Zelnor::HelperTrajectory {
namespace {

using MathHelper::degreeToRadian;

struct LastPath {
    std::vector<Vec3> points;
};

float groundDistance(Vec3 offset) {
    return glm::length(Vec2(offset.x, offset.z));
}

// Takes just the size of the velocity; its direction comes from the angle.
float upwardSpeed(Vec3 velocity, float angle) {
    return std::sin(degreeToRadian(angle)) * glm::length(velocity);
}

} // namespace

Vec3 GetVelocityWithAngleAndTarget(const Object& initialTransform, Vec3 destinationPos, float angle) {
    const Vec3 offset = destinationPos - initialTransform.position();
    const float d = groundDistance(offset);
    const float slope = std::tan(degreeToRadian(angle));
    // Solves offset.y = d * slope - gravity * d² * (1 + slope²) / (2 * v²) for v. At 45 degrees,
    // with d = 10 and level ground, v² is 98.1 and v about 9.9.
    return initialTransform.forward() * std::sqrt(d * d * gravity / 2 * (slope * slope + 1) / (d * slope - offset.y));
}

float GetAngle(float initialVelocity, Vec3 initialPosition, Vec3 targetPosition, bool useHighAngle) {
    const Vec3 offset = targetPosition - initialPosition;
    const float d = groundDistance(offset);
    const float w = initialVelocity * initialVelocity;
    const float root = std::sqrt(w * w - gravity * (2 * offset.y * w + gravity * d * d));
    // Two angles reach the same target: adding the root gives the steep one, subtracting it the
    // flat one.
    return MathHelper::radianToDgree(std::atan2(useHighAngle ? w + root : w - root, gravity * d));
}

float TimeToReachApex(Vec3 initialVelocity, float initialAngle) {
    return upwardSpeed(initialVelocity, initialAngle) / gravity;
}

float TimeToReachTarget(Vec3 initialVelocity, float launchAngle, float startingYHeight, float targetYHeight) {
    const float vy = upwardSpeed(initialVelocity, launchAngle);
    // The larger root is the moment on the way down. With vy = 9.81 and equal heights it gives 2
    // seconds.
    return (vy + std::sqrt(vy * vy + 2 * gravity * (startingYHeight - targetYHeight))) / gravity;
}

float GetMaxRange(Vec3 initialVelocity, float initialAngle, float startYPos, float targetYPos) {
    const float groundSpeed = std::cos(degreeToRadian(initialAngle)) * glm::length(initialVelocity);
    return groundSpeed * TimeToReachTarget(initialVelocity, initialAngle, startYPos, targetYPos);
}

std::vector<Vec3> GetTrajectoryPath(Vec3 initialVelocity, Vec3 startPos, int numOfPoints, float totalTime) {
    std::vector<Vec3> points;
    for (int i = 0; i < numOfPoints; ++i) {
        // The first point is set apart because a single point would divide 0 by 0.
        const float t = i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(numOfPoints - 1) * totalTime;
        points.push_back(startPos + initialVelocity * t - Vec3(0, gravity / 2 * t * t, 0));
    }
    return service<LastPath>().points = std::move(points);
}

const std::vector<Vec3>& pathPointsList() {
    return service<LastPath>().points;
}

} // namespace Zelnor::HelperTrajectory
