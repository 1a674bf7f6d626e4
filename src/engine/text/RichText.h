#pragma once

#include "engine/text/TextStyle.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A text with its tags worked out: <size=24>, <size=120%>, <color=#rrggbb>, <color=#rrggbbaa> and <color=red>, each
// closed in nesting order. Whatever else looks like a tag stays in the text; bytes that are not UTF-8 become U+FFFD.
struct RichText {
    // Holds from the byte `start` to the next span's.
    struct Span {
        std::size_t start = 0;
        // Relative to the style's size.
        float scale = 1;
        Color color;
    };

    std::string text;
    // Never empty; the first starts at 0.
    std::vector<Span> spans;

    static RichText parse(std::string_view source, const TextStyle& style);

    const Span& spanAt(std::size_t byte) const;
    // The first `length` bytes, followed by "…".
    RichText cut(std::size_t length) const;
};

} // namespace Engine
