#pragma once

#include <cstdint>
#include <optional>

namespace Engine {

// 100 ns units since 0001-01-01 00:00:00. Beyond 2^53: never pass them through a double.
using Ticks = std::int64_t;
inline constexpr Ticks ticksPerSecond = 10'000'000;
inline constexpr Ticks ticksPerDay = 86'400 * ticksPerSecond;
inline constexpr Ticks unixEpochTicks = 719'162 * ticksPerDay;

// The run's only source of time: service<Clock>(). Game time moves with the frames; the wall clock is the system's
// until a virtual one replaces it.
class Clock {
public:
    static constexpr float fixedDeltaTime = 0.02f;
    // A longer frame (a stall, a dragged window) counts as this much game time.
    static constexpr float longestFrame = 1.f / 3;

    void beginFrame(float realSeconds);
    // Whether another fixed step is due in this frame; counts it as done.
    bool takeFixedStep();

    std::int64_t frame() const { return m_frame; }
    double time() const { return m_time; }
    double unscaledTime() const { return m_unscaledTime; }
    float deltaTime() const { return m_deltaTime; }
    float unscaledDeltaTime() const { return m_unscaledDeltaTime; }
    float smoothDeltaTime() const { return m_smoothDeltaTime; }

    float timeScale() const { return m_timeScale; }
    // Takes effect with the next frame.
    void setTimeScale(float scale) { m_timeScale = scale > 0 ? scale : 0; }

    Ticks utcNow();
    Ticks localNow();
    // How far local time is ahead of UTC at that moment.
    Ticks utcOffset(Ticks utc) const;

    // The virtual wall clock moves with the frames, and by one tick with every reading.
    void useVirtualWallClock(Ticks utc, Ticks utcOffset = 0) { m_virtual = VirtualWallClock{utc, utcOffset}; }
    bool isVirtual() const { return m_virtual.has_value(); }
    void advanceVirtualWallClock(Ticks ticks) { m_virtual.value().utc += ticks; }

private:
    struct VirtualWallClock {
        Ticks utc;
        Ticks offset;
    };

    std::int64_t m_frame = 0;
    double m_time = 0;
    double m_unscaledTime = 0;
    double m_fixedTime = 0;
    float m_deltaTime = 0;
    float m_unscaledDeltaTime = 0;
    float m_smoothDeltaTime = 0;
    float m_timeScale = 1;
    std::optional<VirtualWallClock> m_virtual;
};

} // namespace Engine
