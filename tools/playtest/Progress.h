#pragma once

#include "game/common/ProgressEnums.h"

#include <cstdint>

// Brings a save forward through the local server's own requests, for runs that are about what comes later.
// The server must be running; a refusal throws.
namespace Playtest {

// Completes every tutorial and wins the first stages on Easy.
void skipAhead(int clearedStages, Game::eTutorialId dueTutorial = Game::eTutorialId::None);
// Leaves the player with exactly that much.
void setPurse(std::int64_t gold, std::int64_t gems);

} // namespace Playtest
