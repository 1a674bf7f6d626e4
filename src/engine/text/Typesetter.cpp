/*
 * Lays text out with Pango, to measure it or to draw it. Both go through the same fitting: the
 * size shrinks if the style asks for it, the lines are broken, and what is still too long may be
 * cut, so a measurement agrees with the picture. Fonts can be prepared on another thread in a font
 * map of its own, which the next call here takes over before it sets a text.
 */
#include "engine/text/Typesetter.h"

#include "engine/core/Owned.h"
#include "engine/core/Service.h"
#include "engine/text/TextBlock.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <future>

namespace Engine {
namespace {

using LongWords = TextBlock::LongWords;

constexpr float smallestSize = 0.01f;

// The largest size at which the text fits with its words whole, or the smallest allowed.
float shrunkSize(TextBlock& block, const TextStyle& style, Vec2 box) {
    // Each trial leaves the block arranged at the size tried, so the caller must arrange it again
    // at the size returned.
    const auto fits = [&](float size) {
        block.arrange(size, box, LongWords::Overflow);
        return block.metrics().fits;
    };
    if (fits(style.size))
        return style.size;
    // The clamp needs style.size to be at least smallestSize, which fit ensures before calling.
    float low = std::clamp(style.minSize, smallestSize, style.size);
    float high = style.size;
    // Halves the range until its ends are within 1%: between 10 and 20 it tries 15, and goes on
    // with 15 to 20 if that fits. The minimum itself is returned untried.
    while (high > low * 1.01f) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

struct Fitted {
    TextBlock block;
    bool isCut = false;

    TextMetrics metrics() const {
        TextMetrics metrics = block.metrics();
        metrics.fits &= !isCut;
        return metrics;
    }
};

Fitted fit(std::string_view text, TextStyle style, Vec2 box, const std::string& language) {
    style.size = std::max(smallestSize, style.size);
    const RichText rich = RichText::parse(text, style);
    TextBlock whole(rich, style, language);
    const float size = style.shrinksToFit ? shrunkSize(whole, style, box) : style.size;
    whole.arrange(size, box, LongWords::Break);

    // The first line stays even in a box too low for it.
    const auto isShort = [](const TextBlock& block) {
        return block.metrics().fits || (block.metrics().lineCount == 1 && block.fitsWidth());
    };
    if (!style.hasEllipsis || rich.text.empty() || isShort(whole))
        return {std::move(whole)};

    const auto cutAt = [&](std::size_t length) {
        TextBlock block(rich.cut(length), style, language);
        block.arrange(size, box, LongWords::Break);
        return block;
    };
    const std::vector<std::size_t> points = whole.cuttingPoints();
    // The search relies on ascending points and on no longer cut fitting where a shorter one does
    // not. If 3 and 7 fit but 12 does not, the cut is at 7; if even 3 is too long, it is at 0.
    const auto tooLong = std::ranges::partition_point(points, [&](std::size_t point) { return isShort(cutAt(point)); });
    return {cutAt(tooLong == points.begin() ? 0 : *std::prev(tooLong)), true};
}

using FontMap = Owned<PangoFontMap, g_object_unref>;

struct PreparedFonts {
    std::future<FontMap> map;
};

void takePreparedFonts() {
    std::future<FontMap>& prepared = service<PreparedFonts>().map;
    // get() waits for the thread if it is still at work, and leaves the future invalid, so a map
    // is taken only once.
    if (prepared.valid())
        pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(prepared.get().get()));
}

} // namespace

TextMetrics Typesetter::measure(std::string_view text, const TextStyle& style, Vec2 box) const {
    takePreparedFonts();
    return fit(text, style, box, m_language).metrics();
}

TextImage Typesetter::draw(std::string_view text, const TextStyle& style, Vec2 box, float pixelsPerUnit) const {
    takePreparedFonts();
    const Fitted fitted = fit(text, style, box, m_language);
    TextImage image = fitted.block.draw(pixelsPerUnit);
    image.metrics = fitted.metrics();
    return image;
}

void Typesetter::prepareFonts(std::vector<FontSample> samples) {
    // The language is copied, so a later setLanguage does not race with the thread.
    const auto prepare = [samples = std::move(samples), language = m_language] {
        // Fonts are found and measured once for each thread's font map; this one is handed over whole.
        FontMap map(pango_cairo_font_map_new());
        pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(map.get()));
        for (const FontSample& sample : samples)
            fit(sample.text, sample.style, Vec2(unbounded), language);
        pango_cairo_font_map_set_default(nullptr);
        return map;
    };
    // An earlier preparation is waited for and put to use before its future is replaced.
    takePreparedFonts();
    service<PreparedFonts>().map = std::async(std::launch::async, prepare);
}

bool Typesetter::hasMissingGlyphs(std::string_view text) const {
    takePreparedFonts();
    return fit(text, {}, Vec2(unbounded), m_language).block.hasMissingGlyphs();
}

} // namespace Engine
