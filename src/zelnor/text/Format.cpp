#include "zelnor/text/Format.h"

#include "engine/core/Text.h"

#include <algorithm>
#include <array>

namespace Zelnor {
namespace {

constexpr auto npos = std::string_view::npos;

// A number's digits on both sides of the point, without leading zeros.
struct Digits {
    std::string whole;
    std::string fraction;

    bool isZero() const { return whole.empty() && fraction.find_first_not_of('0') == npos; }
};

// What one section of a pattern asks for.
struct Layout {
    std::string_view prefix;
    std::string_view suffix;
    std::size_t minWhole = 0;
    std::size_t minFraction = 0;
    std::size_t maxFraction = 0;
    bool isGrouped = false;
    bool hasDigits = true;
};

Layout layoutOf(std::string_view section) {
    const auto first = section.find_first_of("0#");
    if (first == npos)
        return {.prefix = section, .hasDigits = false};
    const auto end = std::min(section.find_first_not_of("0#,.", first), section.size());
    const std::string_view body = section.substr(first, end - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
    return {.prefix = section.substr(0, first),
            .suffix = section.substr(end),
            .minWhole = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .minFraction = fraction.rfind('0') + 1,
            .maxFraction = fraction.size(),
            .isGrouped = whole.find(',') != npos};
}

std::optional<Layout> standardLayout(std::string_view pattern) {
    const auto count = pattern.size() == 1 ? std::optional<std::uint8_t>(pattern == "D" ? 1 : 2)
                                           : toNumber<std::uint8_t>(pattern.substr(1));
    if (count && pattern[0] == 'D')
        return Layout{.minWhole = std::max<std::size_t>(*count, 1)};
    if (count && (pattern[0] == 'N' || pattern[0] == 'F'))
        return Layout{.minWhole = 1, .minFraction = *count, .maxFraction = *count, .isGrouped = pattern[0] == 'N'};
    return std::nullopt;
}

Digits rounded(std::string_view magnitude, std::size_t decimals) {
    const std::string_view whole = magnitude.substr(0, magnitude.find('.'));
    const std::string_view fraction = magnitude.substr(std::min(whole.size() + 1, magnitude.size()));
    std::string all = "0" + std::string(whole) + std::string(fraction);
    const std::size_t point = whole.size() + 1;
    all.resize(point + decimals, '0');
    if (fraction.size() > decimals && fraction[decimals] >= '5')
        for (auto digit = all.rbegin(); ++*digit > '9'; ++digit)
            *digit = '0';
    const std::size_t start = std::min(all.find_first_not_of('0'), point);
    return {all.substr(start, point - start), all.substr(point)};
}

std::string laidOut(Digits digits, const Layout& layout) {
    auto& [whole, fraction] = digits;
    if (!layout.hasDigits)
        return std::string(layout.prefix);
    if (whole.size() < layout.minWhole)
        whole.insert(0, layout.minWhole - whole.size(), '0');
    for (std::size_t at = whole.size(); layout.isGrouped && at > 3;)
        whole.insert(at -= 3, 1, ',');
    fraction.resize(std::max(layout.minFraction, fraction.find_last_not_of('0') + 1), '0');
    return std::string(layout.prefix) + whole + (fraction.empty() ? "" : ".") + fraction + std::string(layout.suffix);
}

template <class Real>
std::string realText(Real value, std::string_view pattern) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 400> buffer;
    const Real withoutNegativeZero = value + 0;
    const char* end = std::to_chars(buffer.begin(), buffer.end(), withoutNegativeZero, std::chars_format::fixed).ptr;
    return formatNumber({buffer.data(), end}, pattern);
}

std::optional<std::string> fillPlaceholder(std::string_view inside, FormatArgs args) {
    const auto colon = inside.find(':');
    const auto index = toNumber<std::size_t>(inside.substr(0, colon));
    if (!index || *index >= args.size())
        return std::nullopt;
    return args.begin()[*index].text(colon == npos ? "" : inside.substr(colon + 1));
}

} // namespace

std::string formatNumber(std::string_view number, std::string_view pattern) {
    if (pattern.empty())
        return std::string(number);
    const bool isNegative = number.starts_with('-');
    const auto sections = split(pattern, ';');
    const auto has = [&](std::size_t section) { return section < sections.size() && !sections[section].empty(); };
    const bool isOwnSection = isNegative && has(1);
    const Layout layout = standardLayout(pattern).value_or(layoutOf(sections[isOwnSection]));
    const Digits digits = rounded(number.substr(isNegative), layout.maxFraction);
    if (digits.isZero())
        return laidOut(digits, sections.size() == 1 ? layout : layoutOf(sections[has(2) ? 2 : 0]));
    return (isNegative && !isOwnSection ? "-" : "") + laidOut(digits, layout);
}

std::string Internal::textOf(std::int64_t value, std::string_view pattern) {
    return formatNumber(std::to_string(value), pattern);
}

std::string Internal::textOf(std::uint64_t value, std::string_view pattern) {
    return formatNumber(std::to_string(value), pattern);
}

std::string Internal::textOf(float value, std::string_view pattern) {
    return realText(value, pattern);
}

std::string Internal::textOf(double value, std::string_view pattern) {
    return realText(value, pattern);
}

std::string Internal::textOf(Vec2 value, std::string_view pattern) {
    return fmt::format("({}, {})", realText(value.x, pattern), realText(value.y, pattern));
}

std::string Internal::textOf(Vec3 value, std::string_view pattern) {
    return fmt::format("({}, {}, {})", realText(value.x, pattern), realText(value.y, pattern),
                       realText(value.z, pattern));
}

std::string formatArgs(std::string_view format, FormatArgs args) {
    std::string text;
    for (auto at = format.find_first_of("{}"); at != npos; at = format.find_first_of("{}")) {
        text += format.substr(0, at);
        format.remove_prefix(at);
        const auto close = format[0] == '{' ? format.find('}') : npos;
        if (const auto filled = close == npos ? std::nullopt : fillPlaceholder(format.substr(1, close - 1), args)) {
            text += *filled;
            format.remove_prefix(close + 1);
        } else {
            text += format[0];
            format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
        }
    }
    return text += format;
}

} // namespace Zelnor
