/*
 * Cuts text into views and wraps it for display. The views returned by trimmed, split and words
 * point into the caller's text, which must outlive them; wrapped builds a new string, line by
 * line.
 */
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
    // "a,,b" gives "a", "" and "b". What follows the last separator is added after the loop, so
    // even an empty text gives one piece.
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    // The text always starts at the word just found, so dropping that word's length and trimming
    // leads to the next.
    for (text = trimmed(text); !text.empty(); text = trimmed(text.substr(found.back().size())))
        found.push_back(text.substr(0, text.find_first_of(whiteSpace)));
    return found;
}

namespace {

// The characters of UTF-8 text, as the byte where each begins.
std::vector<std::size_t> characterStarts(std::string_view line) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < line.size(); ++at)
        if ((static_cast<unsigned char>(line[at]) & 0xc0) != 0x80)
            starts.push_back(at);
    return starts;
}

void wrapLine(std::string& out, std::string_view line, std::size_t columns) {
    while (true) {
        const std::vector<std::size_t> starts = characterStarts(line);
        if (starts.size() <= columns) {
            out += line;
            return;
        }
        // The byte where the first character that no longer fits begins, so a cut here never
        // splits a UTF-8 character.
        const std::size_t full = starts[columns];
        // The search includes that byte: "hello world" at 5 columns finds the space at 5 and gives
        // "hello" and "world".
        const std::size_t space = line.rfind(' ', full);
        // A space at 0 does not count, as breaking there would put out an empty line.
        const bool isAtSpace = space != line.npos && space > 0;
        out += line.substr(0, isAtSpace ? space : full);
        out += '\n';
        line.remove_prefix(isAtSpace ? space + 1 : full);
    }
}

} // namespace

std::string wrapped(std::string_view text, std::size_t columns) {
    std::string out;
    const auto lines = split(text, '\n');
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += '\n';
        // At least one column, or wrapLine would cut off nothing and loop forever.
        wrapLine(out, lines[i], std::max<std::size_t>(columns, 1));
    }
    return out;
}

} // namespace Engine
