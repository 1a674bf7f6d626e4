/*
 * Draws random numbers and points, either from the shared Random service or from a separate
 * clock-seeded one. The system draws all end in the int range, which the float versions scale.
 */
#include "zelnor/system/RandHelper.h"

#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "zelnor/time/DateTime.h"
#include "zelnor/value/MathHelper.h"

namespace Zelnor::RandHelper {
namespace {

// A type of its own, so that service() gives it an instance apart from Random.
struct SystemRandom : Random {
    SystemRandom() : Random(static_cast<std::uint32_t>(DateTime::now().ticks()) + 1) {}
};

Vec2 positionAround(Vec2 centre, float radius, float (*draw)(float min, float max)) {
    const float angle = MathHelper::degreeToRadian(draw(0, 360));
    // The distance is drawn evenly, not by area, so points lie denser near the centre.
    return centre + Vec2(std::cos(angle), std::sin(angle)) * draw(0, radius);
}

} // namespace

int systemValue() {
    return systemRange(std::numeric_limits<int>::max());
}

int systemRange(int max) {
    return systemRange(0, max);
}

int systemRange(int min, int max) {
    return service<SystemRandom>().range(min, max);
}

float systemRange(float min, float max) {
    using MathHelper::truncateToInt;
    // From 0.5 to 1.5 it draws 500000 to 1499999 and divides back. Bounds beyond about 2147 do not
    // fit an int once scaled.
    return static_cast<float>(systemRange(truncateToInt(min * 1e6f), truncateToInt(max * 1e6f))) / 1e6f;
}

float systemRange2(float min, float max) {
    // A float holds every integer up to 2^24 exactly, so the quotient stays below 1.
    constexpr int steps = 1 << 24;
    return static_cast<float>(systemRange(steps)) / steps * (max - min) + min;
}

Vec2 getPosition(float x, float y, float radius) {
    return positionAround({x, y}, radius, [](float min, float max) { return service<Random>().range(min, max); });
}

Vec2 getSystemPosition(float x, float y, float radius) {
    return positionAround({x, y}, radius, systemRange2);
}

} // namespace Zelnor::RandHelper
