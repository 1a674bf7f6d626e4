/*
 * Advances a 64-bit counter and scrambles it; each draw takes one step, so the order of calls
 * decides the numbers.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace Engine {

// SplitMix64: every seed, 0 included, starts a full-period sequence.
std::uint64_t Random::bits() {
    std::uint64_t z = m_state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

float Random::value() {
    // The top 24 bits fit a float exactly, so the largest, 0xffffff, gives exactly 1.
    return static_cast<float>(bits() >> 40) / 0xffffff;
}

float Random::range(float min, float max) {
    return std::lerp(min, max, value());
}

int Random::range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, since max - min can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(bits() % count));
}

} // namespace Engine
