#pragma once

#include "engine/core/Enum.h"
#include "zelnor/store/LocalMember.h"

#include <string_view>

// What loading does with a saved value that the tables cannot serve: it takes the nearest value that can, leaves the
// entry out, or adds what a list lacks of its table. Each is a warning in the log, not an error: the save was damaged
// outside the game.
namespace Game::SavedValues {

void tellMended(std::string_view what, std::int64_t from, std::int64_t to);
void tellLeftOut(std::string_view what, std::int64_t id);
void tellAdded(std::string_view what, std::int64_t id);

template <class T>
std::int64_t asNumber(T value) {
    if constexpr (std::is_enum_v<T>)
        return Engine::toInt(value);
    else
        return value;
}

template <class T>
void replace(std::string_view what, T& value, T mended) {
    tellMended(what, asNumber(value), asNumber(mended));
    value = mended;
}

// Into [low, high]; low wins where they cross.
template <class T>
void clamp(std::string_view what, T& value, T low, T high) {
    const std::int64_t mended = std::max(std::min(asNumber(value), asNumber(high)), asNumber(low));
    if (mended != asNumber(value))
        replace(what, value, static_cast<T>(mended));
}

// Leaves out the members whose id the tables lack.
template <class T, class Predicate>
void leaveOutUnknown(std::string_view what, Zelnor::LocalMembers<T>& members, Predicate isKnown) {
    for (int index = members.memberCount() - 1; index >= 0; --index) {
        const int id = members.getMember(index)->id();
        if (isKnown(id))
            continue;
        tellLeftOut(what, id);
        members.removeMemberAt(index);
    }
}

} // namespace Game::SavedValues
