#pragma once

#include "zelnor/value/MathHelper.h"

#include <vector>

namespace Zelnor::HelperTrajectory {

// Throws under gravity, which pulls along -y; the ground is the x/z plane. A target out of reach gives NaN.
inline constexpr float gravity = 9.81f;

// Along the object's forward axis, which should already point up by `angle`.
Vec3 GetVelocityWithAngleAndTarget(const Object& initialTransform, Vec3 destinationPos, float angle);
float GetAngle(float initialVelocity, Vec3 initialPosition, Vec3 targetPosition, bool useHighAngle);
float TimeToReachApex(Vec3 initialVelocity, float initialAngle);
float TimeToReachTarget(Vec3 initialVelocity, float launchAngle, float startingYHeight, float targetYHeight);
float GetMaxRange(Vec3 initialVelocity, float initialAngle, float startYPos, float targetYPos);

// Points evenly spread in time, the first at the start and the last at `totalTime`.
std::vector<Vec3> GetTrajectoryPath(Vec3 initialVelocity, Vec3 startPos, int numOfPoints, float totalTime);
// The path computed last.
const std::vector<Vec3>& pathPointsList();

} // namespace Zelnor::HelperTrajectory
