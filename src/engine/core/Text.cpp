#include "engine/core/Text.h"

#include <algorithm>

namespace Engine {
namespace {
constexpr std::string_view whiteSpace = " \t\r\n";
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(whiteSpace);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    pieces.reserve(std::ranges::count(text, separator) + 1);
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    for (text = trimmed(text); !text.empty(); text = trimmed(text.substr(found.back().size())))
        found.push_back(text.substr(0, text.find_first_of(whiteSpace)));
    return found;
}

} // namespace Engine
