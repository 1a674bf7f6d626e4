/*
 * Advances the run's times once a frame. beginFrame adds real seconds to unscaled time and a
 * capped, scaled share of them to game time, and repeated calls of takeFixedStep then let fixed
 * time catch up.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace Engine {

void Clock::beginFrame(float realSeconds) {
    ++m_frame;
    m_unscaledDeltaTime = realSeconds;
    m_unscaledTime += realSeconds;
    m_deltaTime = std::min(realSeconds, longestFrame) * m_timeScale;
    m_time += m_deltaTime;
    // With no earlier average, or a frame without game time, there is nothing to blend. Otherwise
    // the average moves a fifth of the way: 0.010 then 0.020 gives 0.012.
    const bool isSmoothed = m_smoothDeltaTime > 0 && m_deltaTime > 0;
    m_smoothDeltaTime = isSmoothed ? std::lerp(m_smoothDeltaTime, m_deltaTime, 0.2f) : m_deltaTime;
    if (m_virtual)
        m_virtual->utc += std::llround(static_cast<double>(realSeconds) * ticksPerSecond);
}

bool Clock::takeFixedStep() {
    // From zero, 0.05 s of game time allows two steps; the remaining 0.01 s counts towards a later
    // frame.
    if (m_fixedTime + fixedDeltaTime > m_time)
        return false;
    m_fixedTime += fixedDeltaTime;
    return true;
}

Ticks Clock::utcNow() {
    if (m_virtual)
        return m_virtual->utc++;
    using TickDuration = std::chrono::duration<Ticks, std::ratio<1, ticksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return unixEpochTicks + std::chrono::duration_cast<TickDuration>(sinceEpoch).count();
}

Ticks Clock::localNow() {
    const Ticks utc = utcNow();
    return utc + utcOffset(utc);
}

Ticks Clock::utcOffset(Ticks utc) const {
    if (m_virtual)
        return m_virtual->offset;
    const std::time_t seconds = (utc - unixEpochTicks) / ticksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_gmtoff * ticksPerSecond;
}

} // namespace Engine
