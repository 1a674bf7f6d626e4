/*
 * Writes the log warnings for saved values that were changed, dropped or added; these functions
 * alter no value, so the caller makes the change itself and passes the old number along.
 */
#include "game/server/member/SavedValues.h"

#include "engine/core/Log.h"

namespace Game::SavedValues {

void tellMended(std::string_view what, std::int64_t from, std::int64_t to) {
    Engine::Log::warning(fmt::format("The saved {} {} cannot serve; it is now {}", what, from, to));
}

void tellLeftOut(std::string_view what, std::int64_t id) {
    Engine::Log::warning(fmt::format("The saved {} {} cannot serve and is left out", what, id));
}

void tellAdded(std::string_view what, std::int64_t id) {
    Engine::Log::warning(fmt::format("The saved game lacks {} {}; it is added anew", what, id));
}

} // namespace Game::SavedValues
