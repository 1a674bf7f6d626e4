#include "engine/text/TextBlock.h"

#include "engine/core/Owned.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// In Pango's units. All else is in multiples of the font size.
constexpr float shapingSize = 64 * PANGO_SCALE;
constexpr float lineHeight = 1.25f;
// Puts capitals and digits in the middle of their line.
constexpr float baselineDepth = 0.99f;

// So that a box as large as the measured text holds it, whatever the rounding.
constexpr float tolerance = 0.02f;
constexpr float largestBitmapSide = 4096;
constexpr gunichar wordJoiner = 0x2060;

std::string hanFamily(std::string_view language) {
    if (language.starts_with("ko"))
        return "Noto Sans CJK KR";
    if (language == "zh-TW" || language.starts_with("zh-Hant"))
        return "Noto Sans CJK TC";
    return language.starts_with("zh") ? "Noto Sans CJK SC" : "Noto Sans CJK JP";
}

PangoLayout* newLayout(FontWeight weight, const std::string& language) {
    const Owned<PangoContext, g_object_unref> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_language(context.get(), pango_language_from_string(language.c_str()));

    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    const std::string families = "M PLUS 2,Noto Sans,Noto Sans Thai,Noto Sans Devanagari," + hanFamily(language);
    pango_font_description_set_family(font.get(), families.c_str());
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(weight));
    pango_font_description_set_absolute_size(font.get(), shapingSize);

    PangoLayout* layout = pango_layout_new(context.get());
    pango_layout_set_font_description(layout, font.get());
    pango_layout_set_auto_dir(layout, false);
    return layout;
}

void addAttribute(PangoAttrList* list, PangoAttribute* attribute, std::size_t start, std::size_t end) {
    attribute->start_index = static_cast<guint>(start);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_change(list, attribute);
}

void addSpans(PangoAttrList* list, const RichText& rich) {
    for (std::size_t index = 0; index < rich.spans.size(); ++index) {
        const RichText::Span& span = rich.spans[index];
        const std::size_t end = index + 1 < rich.spans.size() ? rich.spans[index + 1].start : rich.text.size();
        addAttribute(list, pango_attr_size_new_absolute(static_cast<int>(shapingSize * span.scale)), span.start, end);
        // Only there to end a run of glyphs where the span ends; the colour is taken from the span.
        addAttribute(list, pango_attr_foreground_new(static_cast<guint16>(index), 0, 0), span.start, end);
    }
}

// The main font has Han characters too, but only those of Japanese, in their Japanese forms.
void addHanFont(PangoAttrList* list, const std::string& text, const std::string& family) {
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at))
        if (g_unichar_iswide(g_utf8_get_char(at)) || g_utf8_get_char(at) == wordJoiner)
            addAttribute(list, pango_attr_family_new(family.c_str()), at - text.c_str(),
                         g_utf8_next_char(at) - text.c_str());
}

// Glyphs of one font and colour. Positions are in UI units from the box's top left corner, y down.
struct Run {
    PangoGlyphItem* glyphs;
    Vec2 origin;
    Color color;
};

float alignedFraction(TextAlignment alignment) {
    return alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? 0.5f : 1;
}

float lineWidth(const PangoLayoutLine& line) {
    float width = 0;
    for (const GSList* run = line.runs; run; run = run->next)
        width += static_cast<float>(pango_glyph_string_get_width(static_cast<PangoGlyphItem*>(run->data)->glyphs));
    return width / shapingSize;
}

float largestScale(const PangoLayoutLine& line, const RichText& rich) {
    float scale = rich.spanAt(line.start_index).scale;
    for (const GSList* run = line.runs; run; run = run->next)
        scale = std::max(scale, rich.spanAt(static_cast<PangoGlyphItem*>(run->data)->item->offset).scale);
    return scale;
}

Rect inkBounds(const std::vector<Run>& runs, float fontSize) {
    Rect bounds{Vec2(Typesetter::unbounded), Vec2(-Typesetter::unbounded)};
    for (const Run& run : runs) {
        PangoRectangle ink;
        pango_glyph_string_extents(run.glyphs->glyphs, run.glyphs->item->analysis.font, &ink, nullptr);
        if (ink.width == 0 || ink.height == 0)
            continue;
        const float unit = fontSize / shapingSize;
        bounds.min = glm::min(bounds.min, run.origin + Vec2(ink.x, ink.y) * unit);
        bounds.max = glm::max(bounds.max, run.origin + Vec2(ink.x + ink.width, ink.y + ink.height) * unit);
    }
    return bounds;
}

// Letters are filled as paths too: Cairo would snap glyph images to whole pixels, off the middle of their outline.
void addPath(cairo_t* cairo, const Run& run, float fontSize) {
    const double scale = fontSize / shapingSize * PANGO_SCALE;
    cairo_save(cairo);
    cairo_translate(cairo, run.origin.x, run.origin.y);
    cairo_scale(cairo, scale, scale);
    cairo_move_to(cairo, 0, 0);
    pango_cairo_glyph_string_path(cairo, run.glyphs->item->analysis.font, run.glyphs->glyphs);
    cairo_restore(cairo);
}

void setColor(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

void paint(cairo_t* cairo, const std::vector<Run>& runs, float fontSize, float outlineWidth, Color outlineColor) {
    if (outlineWidth > 0) {
        for (const Run& run : runs)
            addPath(cairo, run, fontSize);
        setColor(cairo, outlineColor);
        cairo_set_line_width(cairo, 2 * outlineWidth);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo);
    }
    for (const Run& run : runs) {
        addPath(cairo, run, fontSize);
        setColor(cairo, run.color);
        cairo_fill(cairo);
    }
}

} // namespace

struct TextBlock::State {
    RichText rich;
    TextStyle style;
    Owned<PangoLayout, g_object_unref> layout;
    Vec2 box;
    TextMetrics metrics;
    std::vector<Run> runs;

    void placeLines();
    void placeRuns(const PangoLayoutLine& line, Vec2 pen);
};

// Pango would space the lines by their fonts, and a fallback font would then make a label jump.
void TextBlock::State::placeLines() {
    const GSList* lines = pango_layout_get_lines_readonly(layout.get());
    for (const GSList* node = lines; node; node = node->next)
        metrics.size.x =
            std::max(metrics.size.x, lineWidth(*static_cast<PangoLayoutLine*>(node->data)) * metrics.fontSize);
    const float boxWidth = std::isfinite(box.x) ? box.x : metrics.size.x;
    float top = 0;
    for (const GSList* node = lines; node; node = node->next) {
        const auto& line = *static_cast<PangoLayoutLine*>(node->data);
        const float size = largestScale(line, rich) * metrics.fontSize;
        const float left = (boxWidth - lineWidth(line) * metrics.fontSize) * alignedFraction(style.alignment);
        placeRuns(line, {left, top + baselineDepth * size});
        metrics.size.y = top + lineHeight * size;
        top += lineHeight * size * style.lineSpacing;
        ++metrics.lineCount;
    }
}

void TextBlock::State::placeRuns(const PangoLayoutLine& line, Vec2 pen) {
    for (const GSList* node = line.runs; node; node = node->next) {
        auto* run = static_cast<PangoGlyphItem*>(node->data);
        runs.push_back({run, pen, rich.spanAt(run->item->offset).color});
        pen.x += static_cast<float>(pango_glyph_string_get_width(run->glyphs)) / shapingSize * metrics.fontSize;
    }
}

TextBlock::TextBlock(RichText text, const TextStyle& style, const std::string& language)
    : m_state(
          new State{std::move(text), style, Owned<PangoLayout, g_object_unref>(newLayout(style.weight, language))}) {
    const RichText& rich = m_state->rich;
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
    addSpans(attributes.get(), rich);
    if (!language.starts_with("ja"))
        addHanFont(attributes.get(), rich.text, hanFamily(language));
    pango_layout_set_text(m_state->layout.get(), rich.text.c_str(), -1);
    pango_layout_set_attributes(m_state->layout.get(), attributes.get());
}

TextBlock::TextBlock(TextBlock&&) noexcept = default;
TextBlock& TextBlock::operator=(TextBlock&&) noexcept = default;
TextBlock::~TextBlock() = default;

void TextBlock::arrange(float fontSize, Vec2 box, LongWords longWords) {
    State& state = *m_state;
    const float width = (box.x + tolerance / 2) / fontSize * shapingSize;
    const bool wraps = state.style.wraps && width < static_cast<float>(G_MAXINT / 2);
    pango_layout_set_width(state.layout.get(), wraps ? static_cast<int>(std::max(width, 1.f)) : -1);
    pango_layout_set_wrap(state.layout.get(), longWords == LongWords::Break ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    state.box = box;
    state.metrics = {.fontSize = fontSize};
    state.runs.clear();
    state.placeLines();
    state.metrics.fits = fitsWidth() && state.metrics.size.y <= box.y + tolerance;
}

const TextMetrics& TextBlock::metrics() const {
    return m_state->metrics;
}

bool TextBlock::fitsWidth() const {
    return m_state->metrics.size.x <= m_state->box.x + tolerance;
}

bool TextBlock::hasMissingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(m_state->layout.get()) > 0;
}

std::vector<std::size_t> TextBlock::cuttingPoints() const {
    int count = 0;
    const PangoLogAttr* characters = pango_layout_get_log_attrs_readonly(m_state->layout.get(), &count);
    const char* text = m_state->rich.text.c_str();
    std::vector<std::size_t> points;
    for (const char* at = text; *at; at = g_utf8_next_char(at), ++characters)
        if (characters->is_cursor_position)
            points.push_back(at - text);
    return points;
}

TextImage TextBlock::draw(float pixelsPerUnit) const {
    const State& state = *m_state;
    const Rect ink = inkBounds(state.runs, state.metrics.fontSize);
    if (ink.isEmpty() || !(pixelsPerUnit > 0))
        return {.metrics = state.metrics};

    const float outlineWidth = std::max(state.style.outlineWidth, 0.f) * state.metrics.fontSize / state.style.size;
    const float longestSide = std::max(ink.size().x, ink.size().y) + 2 * outlineWidth;
    // One clear pixel all round keeps the edge smooth under filtering; rounding outwards takes another.
    const float scale = std::min(pixelsPerUnit, (largestBitmapSide - 4) / longestSide);
    const Vec2 first = glm::floor((ink.min - outlineWidth) * scale) - 1.f;
    const Vec2 last = glm::ceil((ink.max + outlineWidth) * scale) + 1.f;
    Bitmap bitmap(static_cast<int>(last.x - first.x), static_cast<int>(last.y - first.y));

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    cairo_translate(cairo.get(), -first.x, -first.y);
    cairo_scale(cairo.get(), scale, scale);
    paint(cairo.get(), state.runs, state.metrics.fontSize, outlineWidth, state.style.outlineColor);
    cairo_surface_finish(surface.get());
    return {std::move(bitmap), {Vec2(first.x, -last.y) / scale, Vec2(last.x, -first.y) / scale}, state.metrics};
}

} // namespace Engine
