#include "engine/render/DrawList.h"

#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

#include <random>

namespace Testing {
namespace {

constexpr IVec2 targetSize{320, 200};

// A quad in the target's pixels.
struct Quad {
    std::shared_ptr<const Texture> texture;
    Rect place;
    Color color;
    Rect clip{{0, 0}, targetSize};
    eBlend blend = eBlend::Normal;
    float flash = 0;
};

class DrawListTest : public EngineTest {
protected:
    static std::shared_ptr<const Texture> gradient(Color from, Color to) {
        Bitmap bitmap(8, 8);
        for (int i = 0; i < 64; ++i)
            bitmap.set(i % 8, i / 8, mix(from, to, i / 63.f));
        return std::make_shared<Texture>(bitmap);
    }

    static void add(DrawList& list, const Quad& quad) {
        list.state.clip = quad.clip;
        list.state.flash = quad.flash;
        if (quad.texture) {
            list.addSprite({.texture = quad.texture, .area = {{0, 0}, {8, 8}}}, Mat4(1), quad.place, quad.color,
                           quad.blend);
            return;
        }
        const Rect& at = quad.place;
        const std::array<DrawList::Corner, 4> corners{{{at.min, {}, quad.color},
                                                       {{at.max.x, at.min.y}, {}, quad.color},
                                                       {at.max, {}, quad.color},
                                                       {{at.min.x, at.max.y}, {}, quad.color}}};
        list.addMesh(nullptr, Mat4(1), corners, std::array{0, 1, 2, 0, 2, 3}, quad.blend);
    }

    static DrawList listOf(std::span<const Quad> quads) {
        DrawList list;
        list.setView(Mat4(1), targetSize);
        for (const Quad& quad : quads)
            add(list, quad);
        list.finish();
        return list;
    }

    // Drawn as one list, or one draw call after another in the order given.
    Bitmap picture(std::span<const Quad> quads, bool isMerged) {
        Graphics& graphics = service<Graphics>();
        graphics.clear(&m_target, {0.1f, 0.2f, 0.3f, 1});
        if (isMerged)
            graphics.draw(&m_target, listOf(quads));
        for (std::size_t i = 0; !isMerged && i < quads.size(); ++i)
            graphics.draw(&m_target, listOf(quads.subspan(i, 1)));
        return graphics.read(&m_target);
    }

    // How many pixels differ between the two ways of drawing.
    std::size_t differences(std::span<const Quad> quads) {
        const Bitmap merged = picture(quads, true);
        const Bitmap strict = picture(quads, false);
        std::size_t count = 0;
        for (std::size_t i = 0; i < merged.pixels.size(); ++i)
            count += merged.pixels[i] != strict.pixels[i];
        return count;
    }

    const std::shared_ptr<const Texture> m_red = gradient({1, 0, 0}, {1, 1, 0, 0.5f});
    const std::shared_ptr<const Texture> m_green = gradient({0, 1, 0, 0.3f}, {0, 1, 1});
    const std::shared_ptr<const Texture> m_blue = gradient({0, 0, 1}, {1, 0, 1, 0.8f});
    Texture m_target{targetSize};
};

TEST_F(DrawListTest, JoinsAnEarlierBatchOnlyPastWhatItDoesNotOverlap) {
    const Rect left{{10, 10}, {50, 50}};
    const Rect right{{200, 10}, {240, 50}};
    const Rect middle{{100, 10}, {140, 50}};
    const Rect acrossLeft{{40, 20}, {90, 40}};
    const std::tuple<std::vector<Quad>, std::size_t> cases[] = {
        // Red, green beside it, red again elsewhere: the second red joins the first.
        {{{m_red, left, {}}, {m_green, middle, {}}, {m_red, right, {}}}, 2},
        // The second red lies over the green, so it must be drawn after it.
        {{{m_red, left, {}}, {m_green, middle, {}}, {m_red, middle, {}}}, 3},
        // Green over the first red does not keep the second red, which lies elsewhere, from joining it.
        {{{m_red, left, {}}, {m_green, acrossLeft, {}}, {m_red, right, {}}}, 2},
        // Nor does a red under another clip join.
        {{{m_red, left, {}}, {m_green, middle, {}}, {m_red, right, {}, {{0, 0}, {300, 100}}}}, 3},
        // A flash is drawn over its own sprite, in the same batch.
        {{{m_red, left, {}}, {m_green, middle, {}}, {m_red, right, {}, {{0, 0}, targetSize}, eBlend::Normal, 0.5f}}, 2},
    };
    for (const auto& [quads, batchCount] : cases) {
        EXPECT_EQ(listOf(quads).batches().size(), batchCount);
        EXPECT_EQ(differences(quads), 0u);
    }
}

TEST_F(DrawListTest, ABatchOfManySpreadSpritesStillLetsOthersPastTheGapsBetweenThem) {
    std::vector<Quad> quads;
    // Along the top and the bottom: all of them together cover the whole target.
    for (int i = 0; i < 30; ++i)
        quads.push_back({m_red, Rect::around({10.f + 10 * i, i % 2 ? 20.f : 180.f}, {8, 8}), {}});
    quads.push_back({m_green, {{0, 100}, {320, 120}}, {}});
    quads.push_back({m_blue, {{0, 50}, {320, 60}}, {}});
    quads.push_back({m_green, {{0, 140}, {320, 160}}, {}});
    quads.push_back({m_red, {{0, 80}, {320, 90}}, {}});
    EXPECT_EQ(listOf(quads).batches().size(), 3u);
    EXPECT_EQ(differences(quads), 0u);
}

TEST_F(DrawListTest, AMixedSceneLooksTheSameMergedAsInItsOwnOrder) {
    std::minstd_rand random(7);
    const auto uniform = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const std::array textures{m_red, m_green, m_blue, std::shared_ptr<const Texture>()};
    const std::array<Rect, 2> clips{{{{0, 0}, targetSize}, {{40, 30}, {250, 170}}}};
    std::vector<Quad> quads;
    for (int i = 0; i < 400; ++i) {
        const Vec2 size(uniform(2, i % 50 == 0 ? 300 : 40), uniform(2, 40));
        quads.push_back({.texture = textures[random() % textures.size()],
                         .place = Rect::around({uniform(0, 320), uniform(0, 200)}, size),
                         .color = {uniform(0, 1), uniform(0, 1), uniform(0, 1), uniform(0.2f, 1)},
                         .clip = clips[random() % 4 == 0],
                         .blend = random() % 5 == 0 ? eBlend::Additive : eBlend::Normal,
                         .flash = random() % 7 == 0 ? 0.6f : 0});
    }
    const std::size_t batchCount = listOf(quads).batches().size();
    EXPECT_LT(batchCount, 300u);
    EXPECT_EQ(differences(quads), 0u);
}

TEST_F(DrawListTest, CountsThePixelsThatItsTrianglesCoverWithinTheirClip) {
    const Rect half{{0, 0}, {160, 200}};
    const std::tuple<Quad, double> cases[] = {
        {{m_red, {{10, 10}, {50, 30}}, {}}, 800},
        // Past the target's edge and under a narrower clip.
        {{m_red, {{300, 190}, {340, 220}}, {}}, 200},
        {{nullptr, {{100, 0}, {200, 50}}, {}, half}, 3000},
        {{m_red, {{400, 0}, {500, 50}}, {}}, 0},
        // A flash draws its sprite twice.
        {{m_red, {{0, 0}, {10, 10}}, {}, {{0, 0}, targetSize}, eBlend::Normal, 0.5f}, 200},
    };
    for (const auto& [quad, pixels] : cases) {
        DrawList list;
        list.countsPixels = true;
        list.setView(Mat4(1), targetSize);
        add(list, quad);
        EXPECT_NEAR(list.pixelsCounted(), pixels, 1e-3);
    }

    // A triangle across a corner of the clip: of its 50 by 50 half square, the part inside.
    DrawList list;
    list.countsPixels = true;
    list.setView(Mat4(1), targetSize);
    list.state.clip = {{0, 0}, {40, 40}};
    const std::array<DrawList::Corner, 3> corners{{{{0, 0}, {}, {}}, {{50, 0}, {}, {}}, {{0, 50}, {}, {}}}};
    list.addMesh(nullptr, Mat4(1), corners, std::array{0, 1, 2});
    EXPECT_NEAR(list.pixelsCounted(), 40 * 40 - 30 * 30 / 2, 1e-3);
    list.clear();
    EXPECT_EQ(list.pixelsCounted(), 0);
}

} // namespace
} // namespace Testing
