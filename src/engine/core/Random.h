#pragma once

#include <cstdint>

namespace Engine {

// A seeded generator that gives the same numbers on every machine. The run's own is service<Random>(); what is only for
// show (particles) keeps another, so that it cannot change a battle.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : m_state(seed) {}

    void seed(std::uint64_t seed) { m_state = seed; }
    std::uint64_t bits();
    // From 0 to 1, both included.
    float value();
    // From min to max, both included.
    float range(float min, float max);
    // From min up to max - 1; min when that leaves nothing.
    int range(int min, int max);

private:
    std::uint64_t m_state;
};

} // namespace Engine
