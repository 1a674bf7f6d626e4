/*
 * Checks how marked-up text is parsed into plain text with spans, and how a Typesetter measures,
 * wraps, shrinks and draws it. RichText::parse() is tested by itself first, then measure() and
 * draw(), which take the same markup. Sizes and rects are in layout units, while bitmaps are in
 * pixels, that is, units times the scale given to draw(). Where glyph shapes decide the result,
 * the tests compare one measurement with another or allow a tolerance.
 */
#include "engine/text/RichText.h"
#include "engine/text/Typesetter.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

constexpr float unbounded = Typesetter::unbounded;
const Color red{1, 0, 0, 1};

// Counts exact matches, so the blended pixels at the edges of glyphs are left out.
int countPixels(const Bitmap& bitmap, std::uint32_t pixel) {
    return static_cast<int>(std::ranges::count(bitmap.pixels, pixel));
}

TEST(RichText, NestedTagsApplyAndEndInOrder) {
    const RichText rich = RichText::parse("a<size=40>b<color=red><size=50%>c</size></color>d</size>e", {.size = 20});
    EXPECT_EQ(rich.text, "abcde");
    // The base size is 20, so size 40 is a scale of 2. The 50% applies to the size around it: half
    // of 40 is 20 again, a scale of 1 for the "c".
    const float scales[] = {1, 2, 1, 2, 1};
    for (std::size_t byte = 0; byte < 5; ++byte) {
        EXPECT_EQ(rich.spanAt(byte).scale, scales[byte]) << byte;
        EXPECT_EQ(rich.spanAt(byte).color, byte == 2 ? red : Color{}) << byte;
    }
}

TEST(RichText, WhatIsNotAProperTagStaysAsWritten) {
    for (const char* text : {"1 < 2 & 3 > 2", "<", "<>", "<b>x</b>", "<color=red>open", "shut</size>", "<size>x</size>",
                             "<size=-3>x</size>", "<size=nan>x</size>", "<color=#12345g>x</color>"})
        EXPECT_EQ(RichText::parse(text, {}).text, text);
    EXPECT_EQ(RichText::parse("<<color=#ff000080>x</color>", {}).text, "<x");
    // The first closing tag doesn't match the innermost open one, so it stays as text. The colour
    // then closes properly, and the size, which is left open, stays as written too.
    EXPECT_EQ(RichText::parse("<size=9><color=red>x</size></color>", {}).text, "<size=9>x</size>");
    EXPECT_EQ(RichText::parse("<size=9>x</size>", {.isRich = false}).text, "<size=9>x</size>");
    // The explicit length carries the zero byte into the view. It and the invalid UTF-8 byte each
    // become a replacement character.
    EXPECT_EQ(RichText::parse(std::string_view("a\xff\0b", 4), {}).text, "a\uFFFD\uFFFDb");
}

TEST(Typesetter, EveryScriptHasGlyphsAndTheSameLineHeight) {
    const Typesetter typesetter;
    for (const char* text :
         {"Größe ğİış", "Chiến thắng", "Победа", "승리", "勝利です", "胜利", "ชัยชนะ", "विजय", "a\nb"})
        EXPECT_FALSE(typesetter.hasMissingGlyphs(text)) << text;
    EXPECT_TRUE(typesetter.hasMissingGlyphs("a\U0010FFF0"));
    // Glyphs of other scripts must not make a line taller than plain Latin text.
    EXPECT_EQ(typesetter.measure("A 승리 ชัยชนะ विजय", {}).size.y, typesetter.measure("A", {}).size.y);
}

TEST(Typesetter, HanFormsFollowTheLanguage) {
    Typesetter typesetter;
    // Unicode gives this character one code point, but its usual shape differs by region. The set
    // reaches three only if each language draws different pixels.
    std::set<std::vector<std::uint32_t>> pictures;
    for (const char* language : {"ja", "zh-CN", "zh-TW"}) {
        typesetter.setLanguage(language);
        pictures.insert(typesetter.draw("骨", {}, {50, 50}, 1).bitmap.pixels);
    }
    EXPECT_EQ(pictures.size(), 3u);
}

TEST(Typesetter, WrapsBetweenWordsAlsoInThaiAndKorean) {
    const Typesetter typesetter;
    // Thai puts no spaces between words, so the break has to be found inside the run. Korean must
    // break at the space and not between syllables.
    for (const auto& [text, longestWord] : {std::pair("Hold castle", "castle"), std::pair("ปกป้องปราสาท", "ปราสาท"),
                                            std::pair("성을 지키세요", "지키세요")}) {
        const Vec2 oneLine = typesetter.measure(text, {}).size;
        EXPECT_EQ(typesetter.measure(text, {}, oneLine).lineCount, 1) << text;
        // The exact width still fits on one line, and one unit less must force a break. The wider
        // line then measures as its word alone, without the space at the break.
        const TextMetrics wrapped = typesetter.measure(text, {}, {oneLine.x - 1, unbounded});
        EXPECT_EQ(wrapped.lineCount, 2) << text;
        EXPECT_NEAR(wrapped.size.x, typesetter.measure(longestWord, {}).size.x, 0.1) << text;
    }
}

TEST(Typesetter, ShrinksBeforeItBreaksAWordAndCutsLast) {
    const Typesetter typesetter;
    TextStyle style{.size = 40, .shrinksToFit = true, .minSize = 12, .hasEllipsis = true};
    EXPECT_EQ(typesetter.measure("Go", style, {150, 200}).fontSize, 40);

    const TextMetrics shrunk = typesetter.measure("Verteidigung", style, {150, 200});
    EXPECT_TRUE(shrunk.fits);
    EXPECT_EQ(shrunk.lineCount, 1);
    // Shrinking stops close to the box width of 150, so the text gets no smaller than it has to.
    EXPECT_NEAR(shrunk.size.x, 149, 1.1);

    const TextMetrics cut = typesetter.measure("Far more words than such a small box could ever hold", style, {80, 32});
    EXPECT_FALSE(cut.fits);
    // The size stops at the minimum of 12, where two lines fit into the height of 32, and the rest
    // of the text is cut.
    EXPECT_EQ(cut.fontSize, 12);
    EXPECT_EQ(cut.lineCount, 2);
    EXPECT_LE(cut.size.x, 80.1);
}

TEST(Typesetter, DrawsTheSameLayoutAtEveryScaleWithTheOutlineBehind) {
    const Typesetter typesetter;
    const TextStyle style{.size = 40, .outlineWidth = 4, .alignment = TextAlignment::Right};
    const char* text = "Hold <color=red>the</color> keep";
    const TextImage small = typesetter.draw(text, style, {200, 200}, 1);
    const TextImage large = typesetter.draw(text, style, {200, 200}, 3);
    EXPECT_EQ(small.metrics, large.metrics);
    EXPECT_LT(glm::distance(small.rect.min, large.rect.min) + glm::distance(small.rect.max, large.rect.max), 5);
    // Right-aligned text ends at 200, and the outline of 4 reaches beyond the box. The top lies
    // near 0 and y goes up, so the bottom is about minus the text's height.
    EXPECT_NEAR(large.rect.max.x, 204, 3);
    EXPECT_NEAR(large.rect.min.y, -large.metrics.size.y, 6);
    EXPECT_NEAR(large.bitmap.width, large.rect.size().x * 3, 0.01);

    const Bitmap bare = typesetter.draw(text, {.size = 40, .alignment = style.alignment}, {200, 200}, 3).bitmap;
    EXPECT_GT(countPixels(large.bitmap, 0xff000000), 1000);
    EXPECT_GT(countPixels(bare, 0xffff0000), 1000);
    // An outline drawn over the glyphs would eat into their red pixels, so about as many must
    // remain as without one.
    EXPECT_NEAR(countPixels(large.bitmap, 0xffff0000), countPixels(bare, 0xffff0000), 100);
    for (int x = 0; x < large.bitmap.width; ++x)
        ASSERT_EQ(large.bitmap.at(x, 0).a + large.bitmap.at(x, large.bitmap.height - 1).a, 0) << "clipped at " << x;
}

// Empty boxes, negative widths, a minimum size of 0 and enormous glyphs must all give a result.
// Text without visible glyphs gives a bitmap without pixels, and the width of a bitmap is capped
// at 4096.
TEST(Typesetter, SurvivesDegenerateInput) {
    const Typesetter typesetter;
    const TextStyle style{.shrinksToFit = true, .minSize = 0, .hasEllipsis = true};
    EXPECT_TRUE(typesetter.draw("", style, {0, 0}, 1).bitmap.pixels.empty());
    EXPECT_TRUE(typesetter.draw(" \n", {}, {100, 100}, 1).bitmap.pixels.empty());
    EXPECT_FALSE(typesetter.draw("abc", style, {-5, 0}, 1).metrics.fits);
    EXPECT_LE(typesetter.draw("<size=1e30>WWWWWWWWWWWW</size>", {}, Vec2(unbounded), 8).bitmap.width, 4096);
}

} // namespace
