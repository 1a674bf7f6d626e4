#pragma once

#include "engine/core/Text.h"

namespace Zelnor {
using namespace Engine;

// Digits with an optional leading sign and white space around them, without the plus sign and the white space.
std::optional<std::string_view> plainInteger(std::string_view text);
// Also allows a point, thousands separators and a trailing sign; the result has only "-", digits and the point.
std::optional<std::string> plainNumber(std::string_view text);

template <class Integer>
std::optional<Integer> parseInteger(std::string_view text) {
    if (const auto bare = toNumber<Integer>(text))
        return bare;
    const auto plain = plainInteger(text);
    return plain ? toNumber<Integer>(*plain) : std::nullopt;
}

std::optional<float> parseFloat(std::string_view text, bool allowExponent = false);

} // namespace Zelnor
