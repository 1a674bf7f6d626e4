/*
 * Makes up script lines at random and plays them until the time is over, the game fails or its
 * controls stop changing. `run` alternates an action from `nextAction` with a short wait, and both
 * go through `play`, which records the line and adds up the time it took. That total drives the
 * end of the run and the check for being stuck. The tap counts steer the choice towards controls
 * that have had fewer turns.
 */
#include "playtest/Monkey.h"

#include "engine/assets/Scenes.h"
#include "engine/render/Screen.h"
#include "playtest/Script.h"
#include "playtest/Targets.h"

namespace Playtest {
namespace {

// Every screen has some control that leads elsewhere, and this long is enough to have tried them all.
constexpr double stuckSeconds = 180;

// Positions count from the bottom, script lines from the top: on a screen 800 high, y 600 is
// written as 200.
std::string spell(Vec2 position) {
    return fmt::format("{:.0f},{:.0f}", position.x, static_cast<float>(service<Screen>().size.y) - position.y);
}

} // namespace

void Monkey::run(std::string_view firstScript, float minutes) {
    try {
        for (const std::string_view line : split(firstScript, '\n'))
            play(std::string(line));
        // The end is set after the first script, whose time therefore does not use up the minutes.
        for (const double end = m_seconds + minutes * 60; m_seconds < end;) {
            // A game that is quitting takes no more input, so it is started again.
            play(m_session.isQuitting() ? "restart" : nextAction());
            // Often too soon for a window to have opened or closed.
            play(fmt::format("wait {:.2f}", std::pow(m_random.value(), 3.f) * 2));
            failIfStuck();
            std::ranges::copy(findOverflows(), std::inserter(m_overflows, m_overflows.end()));
        }
        m_session.finish();
    } catch (const std::exception&) {
        fmt::print("# Repeat with \"playtest run\" and the same options.\n{}\n", fmt::join(m_lines, "\n"));
        throw;
    }
    for (const std::string& overflow : m_overflows)
        fmt::print("overflows: {}\n", overflow);
    for (const auto& [scene, seconds] : m_secondsByScene)
        fmt::print("{}: {:.0f} min; ", scene, seconds / 60);
    fmt::print("{} minutes, {} actions, {} different controls\n", minutes, m_lines.size() / 2, m_tapCounts.size());
}

void Monkey::play(std::string line) {
    const double before = service<Clock>().unscaledTime();
    // Recorded before it runs, so that the line that fails is among those printed.
    runLine(m_session, m_lines.emplace_back(std::move(line)));
    // A restart may set the clock back; such a line counts as no time rather than negative time.
    const double seconds = std::max(service<Clock>().unscaledTime() - before, 0.0);
    m_seconds += seconds;
    m_secondsByScene[service<Scenes>().current()] += seconds;
}

std::string Monkey::nextAction() {
    constexpr std::array jumps{"1s", "90s", "20m", "5h", "1d", "8d", "40d"};
    // Out of 1000: 740 tap a control, 60 tap anywhere, 30 hold, 80 drag, 20 turn the wheel, 60 go
    // back, 9 move the clock and 1 restarts.
    const int roll = m_random.range(0, 1000);
    if (roll < 740)
        return "tap " + someControl();
    if (roll < 800)
        return "tap " + somewhere();
    if (roll < 830)
        return "hold " + someControl() + " 1.5";
    if (roll < 910) {
        // Drawn in separate statements because C++ leaves the order of a call's arguments open,
        // and a seed must give the same numbers each time. `somewhere` does likewise.
        const std::string from = roll % 2 ? someControl() : somewhere();
        const int right = m_random.range(-400, 400);
        return fmt::format("drag {} {} {} 0.3 {}", from, right, m_random.range(-300, 300), roll % 3 * 0.5);
    }
    if (roll < 930)
        return fmt::format("wheel {} {}", somewhere(), roll % 2 ? 3 : -3);
    if (roll < 990)
        return "back";
    if (roll < 999)
        return fmt::format("advance-clock {}", jumps[m_random.range(0, static_cast<int>(jumps.size()))]);
    return "restart";
}

std::string Monkey::somewhere() {
    const float x = m_random.value();
    return spell(Vec2(x, m_random.value()) * Vec2(service<Screen>().size));
}

// The less used of two, so that a window's close button does not keep its other controls from their turn.
std::string Monkey::someControl() {
    const std::vector<Touchable> all = findTouchables();
    if (all.empty())
        return somewhere();
    const auto pick = [&] { return all[m_random.range(0, static_cast<int>(all.size()))]; };
    // A control seen for the first time starts at 0, and so wins over one already used.
    const auto taps = [&](const Touchable& touchable) -> int& { return m_tapCounts[touchable.object->path()]; };
    const Touchable first = pick();
    const Touchable second = pick();
    const Touchable& chosen = taps(second) < taps(first) ? second : first;
    ++taps(chosen);
    return spell(chosen.position);
}

void Monkey::failIfStuck() {
    std::vector<int> controls;
    for (const Touchable& touchable : findTouchables())
        controls.push_back(touchable.object->instanceId());
    // `exchange` stores the new list and hands back the old one. Ids in another order also count
    // as a change; new texts on the same controls do not.
    if (controls != std::exchange(m_lastControls, controls))
        m_lastChange = m_seconds;
    if (m_seconds - m_lastChange > stuckSeconds)
        fail("stuck for {} s on this screen:\n{}", stuckSeconds, describeScreen());
}

} // namespace Playtest
