#pragma once

#include "game/common/ItemEnums.h"
#include "playtest/Session.h"

namespace Playtest {

bool isShown(std::string_view target);
// Of a price button that is on screen; none when it is not.
std::optional<std::int64_t> priceOf(std::string_view target);
std::int64_t held(Game::eCurrency currency);

// The bot's gestures. Unlike a script's they never fail: it looks again and tries something else.
class Hands {
public:
    explicit Hands(Session& session) : m_session(session) {}

    void wait(float seconds) { m_session.wait(seconds); }
    // False when the target is out of reach.
    bool tap(std::string_view target);
    // Also waits for what the tap opens.
    bool open(std::string_view target);
    // Drags the field first if that place is off screen or under a control.
    void tapField(Vec3 place);
    // Skips the tutorial step on screen, or obeys one that cannot be skipped. False when there is none.
    bool passTutorial();
    void closeWindows();
    // Tries `attempt` twice a second until it succeeds, and throws when the game seems stuck.
    void persist(std::string_view aim, float seconds, const std::function<bool()>& attempt);

private:
    void touch(Vec2 point) { m_session.hold(point, 0.05f); }

    Session& m_session;
};

} // namespace Playtest
