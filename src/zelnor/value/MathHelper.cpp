/*
 * Keeps no state: angles, directions and curves are worked out from the arguments alone, and only
 * setForward2D changes an object. A facing passes from there through getForward2DRotation, which
 * drops z, to getTargetRotation, which turns x and y into an angle about z. A BigInteger meets a
 * double only as a count of thousandths, so scaling and dividing stay in whole numbers however
 * large they grow.
 */
#include "zelnor/value/MathHelper.h"

#include "engine/scene/Object.h"
#include "zelnor/common/Logx.h"

#include <climits>

namespace Zelnor::MathHelper {
namespace {

BigInteger thousandths(double factor) {
    return BigInteger::fromDouble(factor * 1000);
}

} // namespace

float wrapAngle(float angle) {
    // fmod keeps the sign and leaves less than one full turn, so a single subtraction is enough:
    // 630 becomes 270, then -90.
    angle = std::fmod(angle, 360.f);
    return angle > 180 ? angle - 360 : angle;
}

float unwrapAngle(float angle) {
    return angle >= 0 ? angle : 360 - std::fmod(-angle, 360.f);
}

Vec3 getDir(Vec3 start, Vec3 end) {
    return normalized(end - start);
}

Vec3 getDir(const Object& start, const Object& end) {
    return getDir(start.position(), end.position());
}

Quat getTargetRotation(Vec2 targetDir) {
    const bool hasDirection = glm::length(targetDir) >= 1e-15f;
    return angleAxis(hasDirection ? radianToDgree(std::atan2(targetDir.y, targetDir.x)) : 0, {0, 0, 1});
}

Quat getForward2DRotation(Vec3 forward) {
    return getTargetRotation(Vec2(forward));
}

void setForward2D(Object& object, Vec3 forward) {
    object.setRotation(getForward2DRotation(forward));
}

Vec3 bezierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    t = std::clamp(t, 0.f, 1.f);
    const Vec3 a = p0 + (p1 - p0) * t;
    // Blending the two blended points gives the curve. It starts at p0 and ends at p2 but is only
    // pulled toward p1.
    const Vec3 b = p1 + (p2 - p1) * t;
    return a + (b - a) * t;
}

float getNormalDistribution(float sigma, float x, float mu) {
    const float z = (x - mu) / sigma;
    return std::exp(-0.5f * z * z) / (sigma * 2.5066283f);
}

double cutOff(float value, int digits) {
    constexpr std::array scales{10.f, 100.f, 1000.f};
    constexpr std::array steps{0.1f, 0.01f, 0.001f};
    if (digits < 1 || digits > 3)
        return value;
    return double{std::trunc(value * scales[digits - 1])} * steps[digits - 1];
}

int truncateToInt(double value) {
    // NaN is tested first because clamp would let it through to the cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

BigInteger multiply(const BigInteger& a, double t) {
    return a * thousandths(t) / 1000;
}

BigInteger lerp(const BigInteger& a, const BigInteger& b, double t) {
    return a + multiply(b - a, t);
}

BigInteger divide(const BigInteger& dividend, double divisor) {
    return dividend * 1000 / thousandths(divisor);
}

double divide(const BigInteger& dividend, const BigInteger& divisor) {
    // Scaling up before the whole division keeps three decimals: 1 / 3 becomes 1000 / 3 = 333,
    // then 0.333.
    return (dividend * 1000 / divisor).toDouble() / 1000;
}

BigInteger divide2(const BigInteger& dividend, const BigInteger& divisor) {
    return dividend / divisor;
}

void checkValidBigInteger(std::string_view v) {
    Logx::assertTrue(BigInteger::tryParse(v).has_value(), "Failed Parse BigInteger {0}", v);
}

} // namespace Zelnor::MathHelper
