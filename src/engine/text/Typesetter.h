#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/text/TextStyle.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct TextMetrics {
    // Of the block of lines, without the outline. An empty text is one line high.
    Vec2 size;
    // The style's size, or less after shrinking.
    float fontSize = 0;
    int lineCount = 0;
    // False when the text overflows its box or had to be cut.
    bool fits = true;

    bool operator==(const TextMetrics&) const = default;
};

struct TextImage {
    // Has no pixels when the text has no ink.
    Bitmap bitmap;
    // What the bitmap covers, in UI units from the box's top left corner, y up. The lines hang from the box's top: to
    // centre them, move this down by half of what metrics.size.y leaves of the box.
    Rect rect;
    TextMetrics metrics;
};

// A text that prepareFonts sets in its style, to find the fonts that it needs.
struct FontSample {
    std::string text;
    TextStyle style;
};

// Measures and draws text in any script: service<Typesetter>(). The layout does not depend on the pixel scale.
class Typesetter {
public:
    // For a side of the box that sets no limit.
    static constexpr float unbounded = std::numeric_limits<float>::infinity();

    // A tag such as "en", "ja", "ko", "zh-CN" or "zh-TW". It chooses among the regional forms of Han characters, so
    // what was drawn before a change is out of date.
    const std::string& language() const { return m_language; }
    void setLanguage(std::string tag) { m_language = std::move(tag); }

    TextMetrics measure(std::string_view text, const TextStyle& style, Vec2 box = Vec2(unbounded)) const;
    TextImage draw(std::string_view text, const TextStyle& style, Vec2 box, float pixelsPerUnit) const;
    // Reads the font configuration and sets the samples, in the language set now, all on another thread, so that the
    // first texts do not hold their frames for that. Each weight, and each size of a <size> tag, needs fonts of its
    // own. The first text after this takes over the fonts that it found, and waits for them if it comes early.
    void prepareFonts(std::vector<FontSample> samples);
    // Whether no installed font has one of its characters.
    bool hasMissingGlyphs(std::string_view text) const;

private:
    std::string m_language = "en";
};

} // namespace Engine
