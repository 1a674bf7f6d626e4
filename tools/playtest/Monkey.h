#pragma once

#include "engine/core/Random.h"
#include "playtest/Session.h"

#include <map>
#include <set>

namespace Playtest {

// Taps, drags, presses back, minimises and moves the clock at random. It acts only through script lines, so that the
// lines it has played repeat the run.
class Monkey {
public:
    Monkey(Session& session, std::uint64_t seed) : m_session(session), m_random(~seed) {}

    // Plays `firstScript`, then goes on by itself. When the game fails or is stuck it prints its lines and throws.
    void run(std::string_view firstScript, float minutes);

private:
    void play(std::string line);
    std::string nextAction();
    std::string somewhere();
    std::string someControl();
    void failIfStuck();

    Session& m_session;
    // Not the game's generator, or a replay would draw other numbers.
    Random m_random;
    std::vector<std::string> m_lines;
    // Across restarts.
    double m_seconds = 0;
    std::map<std::string, double> m_secondsByScene;
    std::map<std::string, int> m_tapCounts;
    std::set<std::string> m_overflows;
    std::vector<int> m_lastControls;
    double m_lastChange = 0;
};

} // namespace Playtest
