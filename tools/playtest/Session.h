#pragma once

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "playtest/Measurement.h"

#include <chrono>

namespace Playtest {

using namespace Engine;

// The whole game without a window, on a virtual clock, driven as a player drives it. Whatever makes frames throws when
// an error or an exception has reached the log.
class Session {
public:
    // Wednesday 2027-01-06 12:00:00.
    static constexpr Ticks defaultStartTime = unixEpochTicks + 1'799'236'800 * ticksPerSecond;

    // A session that measures times every frame.
    explicit Session(AppOptions options, bool measures = false);

    // Quits and starts again on the same data folder; the wall clock goes on.
    void restart();
    void restartIn(std::string scene);
    // Minimises the game while the wall clock moves on.
    void advanceClock(Ticks ticks);

    bool isQuitting() const { return m_app->isQuitting(); }

    const std::optional<Measurement>& measurement() const { return m_measurement; }
    // Whether expect-legible draws the screen to measure how far texts stand from their plates.
    bool measuresContrast() const { return m_measuresContrast; }
    void setMeasuresContrast(bool measures) { m_measuresContrast = measures; }

    void step();
    void wait(float seconds);
    // False when the condition has not come true within that time.
    bool waitUntil(const std::function<bool()>& condition, float seconds);

    void hold(Vec2 position, float seconds);
    // Moves for `seconds`, then rests for `restSeconds` before it lets go.
    void drag(Vec2 from, Vec2 to, float seconds, float restSeconds);
    void turnWheel(Vec2 position, float notches);
    void pressBack();

    // Lets one failure whose message holds that text pass.
    void expectFailure(std::string text) { m_expectedFailures.push_back(std::move(text)); }
    // Quits, and throws if that fails or if an expected failure never came.
    void finish();

private:
    void start();
    void quit();
    void throwIfFailed();
    void keepPaceWithTheDatabase(float seconds);
    float frameTime() const { return 1.f / static_cast<float>(m_app->targetFrameRate()); }
    int framesIn(float seconds) const;

    AppOptions m_options;
    std::vector<std::string> m_expectedFailures;
    std::optional<std::string> m_failure;
    Subscription m_logging;
    std::optional<Measurement> m_measurement;
    bool m_measuresContrast = true;
    std::optional<Application> m_app;
    std::chrono::steady_clock::time_point m_lastFrame;
};

} // namespace Playtest
