/*
 * Tidies loosely written numbers into plain decimal text that toNumber can convert. The text
 * functions trim first and give nullopt for a foreign character or a lack of digits. parseFloat
 * sets the exponent aside, since plainNumber allows no letters, and joins it on again.
 */
#include "zelnor/text/NumberParser.h"

#include <algorithm>
#include <cmath>

namespace Zelnor {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isSign(char c) {
    return c == '+' || c == '-';
}

} // namespace

std::optional<std::string_view> plainInteger(std::string_view text) {
    text = trimmed(text);
    // The condition serves as the offset: 1 skips a sign, 0 keeps the whole text.
    const std::string_view digits = text.substr(!text.empty() && isSign(text[0]));
    if (digits.empty() || !std::ranges::all_of(digits, isDigit))
        return std::nullopt;
    return text[0] == '-' ? text : digits;
}

std::optional<std::string> plainNumber(std::string_view text) {
    text = trimmed(text);
    if (text.empty())
        return std::nullopt;
    // A trailing minus moves to the front, so "5-" gives "-5". One sign at most is removed below,
    // so "-5-" fails in the loop.
    std::string plain = text.starts_with('-') || text.ends_with('-') ? "-" : "";
    if (isSign(text.front()))
        text.remove_prefix(1);
    else if (isSign(text.back()))
        text.remove_suffix(1);

    bool hasDigit = false;
    bool hasPoint = false;
    for (const char c : text) {
        // Commas are dropped without checking the group size: "1,23" gives "123", but ",5" and
        // "1.2,3" fail.
        if (c == ',' && hasDigit && !hasPoint)
            continue;
        if (!isDigit(c) && (c != '.' || hasPoint))
            return std::nullopt;
        (c == '.' ? hasPoint : hasDigit) = true;
        plain += c;
    }
    return hasDigit ? std::optional(plain) : std::nullopt;
}

std::optional<float> parseFloat(std::string_view text, bool allowExponent) {
    // Most table cells need no tidying.
    if (const auto bare = toNumber<float>(text); bare && allowExponent && std::isfinite(*bare))
        return bare;
    text = trimmed(text);
    const auto exponent = allowExponent ? text.find_first_of("eE") : text.npos;
    auto plain = plainNumber(text.substr(0, exponent));
    if (plain && exponent != text.npos)
        *plain += text.substr(exponent);
    return plain ? toNumber<float>(*plain) : std::nullopt;
}

} // namespace Zelnor
