/*
 * Converts colours from and to hex text with one byte a channel.
 */
#include "engine/core/Color.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {

Color Color::parse(std::string_view text) {
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    const bool hasShape = (text.size() == 7 || text.size() == 9) && text[0] == '#';
    // Parsing must stop exactly at the end, so "#12345g" fails.
    if (!hasShape || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        fail("\"{}\" is not a colour (#rrggbb or #rrggbbaa)", text);
    // An opaque alpha fills the low byte, so "#ff8000" becomes 0xff8000ff and both forms share the
    // shifts below.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::toString() const {
    // Clamping keeps each channel to two digits: 1.5 gives ff.
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

} // namespace Engine
