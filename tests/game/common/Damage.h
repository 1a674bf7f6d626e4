/*
 * Makes damaged copies of a text for tests that feed them to readers. One random draw picks the
 * kind of fault, and a kind that finds no fitting character falls through to the next, down to a
 * plain cut.
 */
#pragma once

#include "engine/core/Random.h"

#include <array>
#include <string>

namespace Game {

// The text with one random fault. Most keep it well-formed, so that they reach what lies behind the parser.
inline std::string damaged(std::string text, Engine::Random& random) {
    static constexpr std::array numbers{"0", "-1", "1", "2", "7", "99", "999999", "2147483647", "-2147483648", "null"};
    // The result must stay below limit, because it is used as an index into numbers.
    const auto below = [&](std::size_t limit) { return static_cast<std::size_t>(random.range(0, int(limit))); };
    // Searches from a random place and starts over from the front if nothing follows.
    const auto anyOf = [&](const char* characters) {
        const std::size_t at = text.find_first_of(characters, below(text.size()));
        return at == text.npos ? text.find_first_of(characters) : at;
    };
    const std::size_t kind = below(10);
    if (const std::size_t at = anyOf("-0123456789"); kind < 5 && at != text.npos) {
        // Widens the hit to the whole number. At the start of the text, npos + 1 wraps to 0.
        const std::size_t first = text.find_last_not_of("-0123456789", at) + 1;
        return text.replace(first, text.find_first_not_of("-0123456789", at) - first, numbers[below(numbers.size())]);
    }
    if (const std::size_t at = anyOf("[{"); kind < 7 && at != text.npos) {
        // Ends one past the matching bracket, so [1,2] becomes [].
        std::size_t end = at + 1;
        for (int depth = 1; end < text.size() && depth > 0; ++end)
            depth += (text[end] == '[' || text[end] == '{') - (text[end] == ']' || text[end] == '}');
        return text.erase(at + 1, end - at - 2);
    }
    if (const std::size_t at = anyOf("\"\t"); kind < 9 && at != text.npos)
        return text.insert(at + 1, "x");
    return text.erase(below(text.size()), 1 + below(40));
}

} // namespace Game
