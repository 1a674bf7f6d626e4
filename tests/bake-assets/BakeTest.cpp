/*
 * Runs the whole asset bake on small sources written to one temporary folder and checks what lands
 * in another. Each test writes its sources, calls bake, and then looks at the names and faults in
 * the report or at the baked files. The folders last for a whole test, so a second bake sees the
 * results of the first. Baked sounds are turned back into samples by sox, which must be installed.
 */
#include "bake-assets/Pack.h"
#include "bake-assets/Wave.h"
#include "engine/core/Files.h"
#include "engine/core/TempFolder.h"
#include "engine/render/PixelPack.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <span>

using namespace testing;
using Bake::Wave;

namespace {

// The paint it refers to is defined only in the palette, so a folder that holds this picture
// depends on a file outside itself.
constexpr auto dot = R"svg(<svg><circle r="4" fill="url(#paint)"/></svg>)svg";
constexpr auto palette = R"(<svg><linearGradient id="paint"><stop stop-color="red"/></linearGradient></svg>)";
constexpr auto tuneHeader = "X:1\nM:4/4\nL:1/4\nQ:1/4=240\n";

class BakeTest : public Test {
protected:
    Bake::Report bake() { return Bake::bakePack(m_sources.path(), m_baked.path()); }
    std::string read(const char* file) { return Engine::readFile(m_baked.path() / file); }

    std::vector<std::string> bakedFiles() {
        std::vector<std::string> names;
        for (const auto& file : Bake::filesUnder(m_baked.path()))
            names.push_back(file.lexically_relative(m_baked.path()));
        return names;
    }

    Wave listen(const char* file) {
        // The samples are written into the source folder, so the tests listen only after their
        // last bake. One channel is asked of sox and the same count is given to take, which has to
        // match.
        const auto raw = m_sources.path() / "heard.f32";
        Bake::run({"sox", m_baked.path() / file, "-c", "1", raw});
        return Wave::take(raw, 1);
    }

    Engine::TempFolder m_sources, m_baked;
};

// The greatest distance from zero on either side. The samples must not be empty.
float peak(std::span<const float> samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

} // namespace

TEST_F(BakeTest, BakesOnlyWhatChangedAndForgetsWhatIsGone) {
    m_sources.write("Art/Palette.svg", palette);
    m_sources.write("Art/A/Dot.svg", dot);
    const auto second = m_sources.write("Art/B/Dot.svg", dot);
    const auto beep = m_sources.write("Sound/Beep.sfx", "synth 0.1 sine 440");
    EXPECT_THAT(bake().baked, UnorderedElementsAre("Art/A", "Art/B", "Sound/Beep"));
    // Writing the same text again is not a change, so a newer file time alone must not cause a
    // bake.
    m_sources.write("Art/A/Dot.svg", dot);
    EXPECT_THAT(bake().baked, IsEmpty());

    // The contents stay the same here, yet the new name alone must bake the folder again.
    rename(second, second.parent_path() / "Spot.svg");
    EXPECT_THAT(bake().baked, ElementsAre("Art/B"));
    // A trailing newline draws nothing new, but both folders use the palette and must follow any
    // change to its text. The sound does not depend on it.
    m_sources.write("Art/Palette.svg", std::string(palette) + "\n");
    EXPECT_THAT(bake().baked, UnorderedElementsAre("Art/A", "Art/B"));

    remove_all(second.parent_path());
    remove(beep);
    // Removing sources bakes nothing, so the report stays empty while the old results disappear
    // from the folder.
    EXPECT_THAT(bake().baked, IsEmpty());
    EXPECT_THAT(bakedFiles(), ElementsAre("Art/A.0.page", "Art/A.index"));
}

TEST_F(BakeTest, NamesTheFileAndLineOfAFaultUntilItIsMended) {
    const std::string rect = R"(<rect width="8" height="8" )";
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"Art/A/X.svg", "<svg>\n<g>\n</svg>", ":3: "},
        {"Art/A/X.svg", "<svg>\n" + rect + "fill='url(#gone)'/></svg>", ":2: nothing has the id \"gone\""},
        {"Art/A/X.svg", "<svg>\n" + rect + "data-pivit='0 0'/></svg>", ":2: unknown attribute data-pivit"},
        {"Art/A/X.svg", "<svg>\n" + rect + "width='9'/></svg>", ":2: width is given twice"},
        {"Art/A/X.svg", "<svg data-pivot='0 x'>\n" + rect + "data-sprite='S'/></svg>", ":1: data-pivot needs 2"},
        {"Art/A/X.svg", "<svg>\n" + rect + "data-sprite='S' data-border='5 0 5 0'/></svg>", ":2: data-border must"},
        {"Art/A/X.svg", "<svg>" + rect + "data-sprite='S'/>\n<g data-sprite='S'/></svg>", ":2: there is already"},
        {"Art/A/X.svg", "<svg>\n\n<g data-sprite='S'/></svg>", ":3: the sprite draws nothing"},
        {"Art/A/X.svg", "<svg viewBox='0 0 9000 10'/>", ":1: a sprite's sides"},
        {"Sound/X.sfx", "# endless\nsynth sine 440", ":2: a line begins with"},
        {"Sound/X.sfx", "synth 0.1 sine 440\nall wobble 3", ":2: sox failed"},
        {"Sound/X.sfx", "synth 0.1 sine 440 vol 50", ":1: the sound clips"},
        {"Sound/X.sfx", "# nothing", ": the sound is silent"},
        {"Sound/X.abc", std::string(tuneHeader) + "K:C\nCDEF|CDEF|\nCDE|CDEF|\n", ":7: "},
    };
    for (const auto& [name, source, expected] : cases) {
        const auto file = m_sources.write(name, source);
        // The second bake sees an unchanged source and must still report it: a failed file may not
        // be remembered as done.
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_THAT(bake().faults, ElementsAre(StartsWith(file.string() + expected))) << source;
        // Without this the next case would report this fault as well as its own.
        remove(file);
    }
}

TEST_F(BakeTest, DrawsEachSpriteOfASheetAloneAndExtrudesItsEdges) {
    m_sources.write("Art/A/Sheet.svg", R"svg(<svg fill="blue"><g transform="translate(-500 -500)" opacity=".5">
        <rect data-sprite="Tile" data-box="-500 -500 4 4" width="4" height="4"/>
        <rect width="4" height="4" fill="red"/></g></svg>)svg");
    ASSERT_THAT(bake().faults, IsEmpty());
    const auto page = Engine::PixelPack::unpack(read("Art/A.0.page"));
    // The tile is 4 units wide at 2 pixels a unit, with a 2 pixel border on each side: 8 + 4 = 12.
    EXPECT_EQ(page.width, 12);
    // Blue at half opacity is stored multiplied by its alpha, so both come to 0x80, or 0x7f by
    // rounding. A trace of the red neighbour or a clear pixel in the border would match neither
    // value.
    EXPECT_THAT(page.pixels, Each(AnyOf(0x80000080u, 0x7f00007fu)));
}

TEST_F(BakeTest, OpensMorePagesAsTheyFillAndGivesABackdropItsOwn) {
    for (int i = 0; i < 17; ++i)
        m_sources.write(fmt::format("Art/A/A{}.svg", i), "<svg viewBox='0 0 500 500'/>");
    m_sources.write("Art/A/Backdrop.svg", "<svg viewBox='0 0 1280 500'/>");
    ASSERT_THAT(bake().faults, IsEmpty());
    EXPECT_THAT(bakedFiles(), ElementsAre("Art/A.0.page", "Art/A.1.page", "Art/A.2.page", "Art/A.index"));
    // The page is 2564 by 1004, just the 2560 by 1000 picture and its border of 2, so nothing else
    // fits on it. The 17 pieces fill the other two pages.
    EXPECT_THAT(read("Art/A.index"), HasSubstr("\nBackdrop 0 2564 1004 2 2 2560 1000 "));
}

TEST_F(BakeTest, PutsPortraitsOnAPageApartFromThePieces) {
    m_sources.write("Art/A/Imp.svg", R"svg(<svg fill="blue">
        <rect data-sprite="Body" width="4" height="4"/><rect data-sprite="Whole" width="8" height="8"/></svg>)svg");
    m_sources.write("Art/A/Dot.svg", "<svg viewBox='0 0 4 4'/>");
    ASSERT_THAT(bake().faults, IsEmpty());
    const std::string index = read("Art/A.index");
    EXPECT_THAT(index, HasSubstr("Imp/Body 0 "));
    EXPECT_THAT(index, HasSubstr("Dot 0 "));
    // All three sprites would easily fit on one page, so a second page shows that Whole was set
    // apart on purpose.
    EXPECT_THAT(index, HasSubstr("Imp/Whole 1 "));
}

TEST_F(BakeTest, ALoopKeepsItsWrittenLengthAndRingsOverItsStartWhileAJingleRingsOut) {
    // The rest of four beats lasts 1 second at the header's tempo. The four notes then take 0.5
    // seconds each at 120, which makes 3 seconds in all.
    const std::string body = "K:C\n%%MIDI program 48\nz4|[Q:1/4=120]CDEF|\n";
    m_sources.write("Sound/Loop.abc", tuneHeader + body);
    // The R: line has to come before K:, which ends the header of a tune. The brackets make the
    // first addition one with a std::string, as two plain literals can't be added.
    m_sources.write("Sound/Jingle.abc", tuneHeader + ("R:jingle\n" + body));
    ASSERT_THAT(bake().faults, IsEmpty());

    const Wave loop = listen("Sound/Loop.ogg"), jingle = listen("Sound/Jingle.wav");
    EXPECT_NEAR(loop.seconds(), 3, 0.001);
    // The tune opens with a rest, so sound this early can only be the end of the last note carried
    // over to the start. The jingle must be silent here and run past its 3 seconds instead.
    EXPECT_GT(peak(std::span(loop.samples).first(1000)), 0.05f);
    EXPECT_GT(jingle.seconds(), 3.2);
    EXPECT_LT(peak(std::span(jingle.samples).first(1000)), 0.001f);
}

TEST_F(BakeTest, EffectsComeOutEquallyLoudAndNeverClip) {
    m_sources.write("Sound/Faint.sfx", "synth 0.2 sine 440 vol 0.05");
    // The two layers together would go far beyond full scale, which makes this the opposite
    // extreme to the faint one.
    m_sources.write("Sound/Stacked.sfx", "synth 0.2 sine 440\nsynth 0.2 sine 440 vol 4\nall pad 0.1");
    m_sources.write("Sound/Spike.sfx", "synth 0.003 square 900 highpass 500");
    ASSERT_THAT(bake().faults, IsEmpty());
    EXPECT_NEAR(peak(listen("Sound/Faint.wav").samples), peak(listen("Sound/Stacked.wav").samples), 0.01f);
    // The layers sound together rather than in turn: 0.2 seconds plus the padding of 0.1.
    EXPECT_NEAR(listen("Sound/Stacked.wav").seconds(), 0.3, 0.001);
    EXPECT_NEAR(peak(listen("Sound/Spike.wav").samples), 0.8f, 0.01f);
}
