#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Red, green, blue and alpha from 0 to 1, not premultiplied. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // "#rrggbb" or "#rrggbbaa".
    static Color parse(std::string_view text);
    std::string toString() const;

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

// How light a colour looks, on the scale of its channels.
inline float brightness(float r, float g, float b) {
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

inline Color mix(const Color& from, const Color& to, float t) {
    const auto channel = [t](float a, float b) { return a + (b - a) * t; };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace Engine
