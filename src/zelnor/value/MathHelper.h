#pragma once

#include "engine/core/Math.h"
#include "zelnor/value/BigInteger.h"

namespace Engine {
class Object;
}

namespace Zelnor {
using namespace Engine;
}

// Angles are in degrees unless named radians.
namespace Zelnor::MathHelper {

inline constexpr float tolerance = 1e-6f;

inline bool isEqual(float a, float b, float epsilon = tolerance) {
    return std::abs(b - a) <= epsilon;
}
inline bool isEqual(Vec3 a, Vec3 b) {
    return isEqual(a.x, b.x) && isEqual(a.y, b.y) && isEqual(a.z, b.z);
}
inline bool isZero(float v) {
    return isEqual(v, 0);
}
inline bool isZero(Vec3 v) {
    return isEqual(v, Vec3(0));
}

// Speed, time and distance, each from the other two.
constexpr float calcV(float t, float s) {
    return s / t;
}
constexpr float clacT(float v, float s) {
    return s / v;
}
constexpr float calcS(float t, float v) {
    return t * v;
}

constexpr float degreeToRadian(float degree) {
    return degree * 0.017453292f;
}
constexpr float radianToDgree(float radian) {
    return radian * 57.295776f;
}
// Into (-360, 180]: negative angles are not wrapped upward.
float wrapAngle(float angle);
float unwrapAngle(float angle);

// Of unit length, or zero when the two coincide.
Vec3 getDir(Vec3 start, Vec3 end);
Vec3 getDir(const Object& start, const Object& end);
// The turn about z that points +x along the direction.
Quat getTargetRotation(Vec2 targetDir);
Quat getForward2DRotation(Vec3 forward);
void setForward2D(Object& object, Vec3 forward);

Vec3 bezierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2);
float getNormalDistribution(float sigma, float x, float mu);
// Truncates to 1, 2 or 3 decimals; any other count leaves the value alone.
double cutOff(float value, int digits);
// Toward zero and, unlike a cast, defined for every value: held to int's range, and 0 for NaN.
int truncateToInt(double value);

// Factors count in whole thousandths.
BigInteger multiply(const BigInteger& a, double t);
BigInteger lerp(const BigInteger& a, const BigInteger& b, double t);
BigInteger divide(const BigInteger& dividend, double divisor);
double divide(const BigInteger& dividend, const BigInteger& divisor);
BigInteger divide2(const BigInteger& dividend, const BigInteger& divisor);
void checkValidBigInteger(std::string_view v);

} // namespace Zelnor::MathHelper
