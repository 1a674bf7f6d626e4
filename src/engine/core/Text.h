#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

std::string_view trimmed(std::string_view text);

// The pieces between separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);

// The runs of characters between white space.
std::vector<std::string_view> words(std::string_view text);

// The text with its lines broken at spaces so that none holds more than `columns` characters; a word longer than that
// (a path, or a script written without spaces) is broken where the line is full.
std::string wrapped(std::string_view text, std::size_t columns);

// The number that the whole text spells, whatever the locale.
template <class Number>
std::optional<Number> toNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc{} || result.ptr != end)
        return std::nullopt;
    return number;
}

} // namespace Engine
