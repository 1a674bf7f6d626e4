/*
 * Splits the text of a track or curve into keys with a time, a value still in text form and an
 * ease. Each key is parsed alone, and then missing times are filled in from the ends and the
 * neighbours.
 */
#include "engine/animation/Curve.h"

namespace Engine {
namespace {

// Cannot clash with a written time, since negative ones are rejected.
constexpr float untimed = -1;

Key<std::string_view> parseKey(std::string_view text, eEase ease) {
    float time = untimed;
    if (const auto colon = text.find(':'); colon != text.npos) {
        if ((time = parseValue<float>(text.substr(0, colon))) < 0)
            fail("the key \"{}\" lies before time 0", trimmed(text));
        text.remove_prefix(colon + 1);
    }
    text = trimmed(text);
    // A single word is taken as the value, even if it is also the name of an ease.
    if (const auto parts = words(text); parts.size() > 1) {
        if (const auto named = enumFromName<eEase>(parts.back())) {
            ease = *named;
            text.remove_suffix(parts.back().size());
        }
    }
    return {time, trimmed(text), ease};
}

} // namespace

std::vector<Key<std::string_view>> splitKeys(std::string_view text, float length, eEase defaultEase) {
    std::vector<Key<std::string_view>> keys;
    if (trimmed(text).empty())
        return keys;
    for (const std::string_view key : split(text, ','))
        keys.push_back(parseKey(key, defaultEase));
    // A lone key without a time lands at 0, not at `length`.
    if (keys.front().time == untimed)
        keys.front().time = 0;
    if (keys.back().time == untimed)
        keys.back().time = length;

    for (std::size_t from = 0, to = 1; to < keys.size(); ++to) {
        if (keys[to].time == untimed)
            continue;
        // Equal times are allowed and make the value jump.
        if (keys[to].time < keys[from].time)
            fail("the key at {} comes after the one at {}", keys[to].time, keys[from].time);
        // "0: 1, 3, 5, 0.6: 2" puts the middle keys at 0.2 and 0.4.
        for (std::size_t i = from + 1; i < to; ++i)
            keys[i].time =
                std::lerp(keys[from].time, keys[to].time, static_cast<float>(i - from) / static_cast<float>(to - from));
        from = to;
    }
    return keys;
}

} // namespace Engine
