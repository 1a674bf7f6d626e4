/*
 * Draws small scenes through the scene renderer and compares pixels read back from the screen. The
 * base fixture sets up a camera with a blue background, so plain blue in a result means that
 * nothing was drawn there. A capture makes a page that is missing on the device before it returns
 * the picture, while a plain render may leave the page out and have it prepared over the following
 * presents. The later tests rest on this difference, and count the bytes made and the calls to a
 * page's source to see when the work happens.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

#include <thread>

namespace Testing {
namespace {

class SceneRendererTest : public EngineTest {
protected:
    SceneRendererTest() { make(R"(<Object tag="MainCamera" pos="0 0 -10"><Camera background="#0000ff"/></Object>)"); }

    // Two units wide and high.
    Ref<SpriteRenderer> square(Vec3 position, Color color, Ref<Object> parent = {}) {
        const auto renderer = Object::create("Square", parent)->add<SpriteRenderer>();
        renderer->object().setLocalPosition(position);
        renderer->sprite = m_white;
        renderer->color = color;
        return renderer;
    }
    // Renders anew at each call. The screen is 1280 by 800, so this is the pixel in its middle,
    // where the camera looks.
    static std::string centre() { return service<SceneRenderer>().capture().at(640, 400).toString(); }

    // 4 texels at 2 to a unit give the 2 units; Color{} is white, so the renderer's colour shows
    // unchanged.
    const Asset<Sprite> m_white = std::make_shared<Sprite>(Sprite{
        .texture = std::make_shared<Texture>(Bitmap(4, 4, Color{})), .area = {{0, 0}, {4, 4}}, .pixelsPerUnit = 2});
};

TEST_F(SceneRendererTest, SortsByZThenByYAndAGroupAsOne) {
    // Both squares cover the middle; at equal z the lower one is drawn over the higher.
    square({0, -0.5f, 0}, {1, 0, 0});
    const auto high = square({0, 0.5f, 0}, {0, 1, 0});
    EXPECT_EQ(centre(), "#ff0000ff");
    high->object().setPosition({0, 0.5f, -1});
    EXPECT_EQ(centre(), "#00ff00ff");

    const auto group = make(R"(<Object pos="0 0 -2"><SortGroup/></Object>)");
    // In the world these lie at z -7 and 3, on either side of the other squares. The group is
    // placed by its own z of -2, in front of them, and inside it the cyan square made later covers
    // the yellow one although its z is farther away.
    square({0, 0, -5}, {1, 1, 0}, group);
    square({0, 0, 5}, {0, 1, 1}, group);
    EXPECT_EQ(centre(), "#00ffffff");
    EXPECT_EQ(service<SceneRenderer>().drawCalls(), 1);
}

TEST_F(SceneRendererTest, BlendsNormallyAndAdditively) {
    const auto renderer = square({}, {1, 0, 0, 0.2f});
    // Red is 0.2 * 255 = 51 = 0x33 and blue 0.8 * 255 = 204 = 0xcc; added instead, the blue keeps
    // its full 0xff.
    EXPECT_EQ(centre(), "#3300ccff");
    renderer->blend = eBlend::Additive;
    EXPECT_EQ(centre(), "#3300ffff");
}

TEST_F(SceneRendererTest, TheScreenStartsBlackUnderCamerasThatOnlyDrawOverIt) {
    EXPECT_EQ(service<SceneRenderer>().capture().at(5, 5).toString(), "#0000ffff");
    Camera::main()->isOverlay = true;
    square({}, {1, 0, 0});
    const Bitmap screen = service<SceneRenderer>().capture();
    EXPECT_EQ(screen.at(5, 5).toString(), "#000000ff");
    EXPECT_EQ(screen.at(640, 400).toString(), "#ff0000ff");
}

TEST_F(SceneRendererTest, WhatIsDrawnLiesWhereTheCameraSaysItDoes) {
    Camera::main()->object().setPosition({2, 1, -10});
    square({5, 4, 0}, {1, 0, 0});
    // At 80 pixels to a unit, 640 + 3 * 80 = 880 and 400 + 3 * 80 = 640, measured from the bottom,
    // while the rows of the picture count from the top.
    const Vec3 screen = Camera::main()->worldToScreen({5, 4, 0});
    EXPECT_LT(glm::distance(screen, Vec3(880, 640, 10)), 0.01f);
    EXPECT_EQ(service<SceneRenderer>().capture().at(880, 800 - 640).toString(), "#ff0000ff");
}

TEST_F(SceneRendererTest, PagesFirstShownTogetherAreAllDrawnAndABrokenOneAsNothing) {
    const auto page = [](std::function<Bitmap()> source) {
        return std::make_shared<Sprite>(Sprite{.texture = std::make_shared<Texture>(IVec2(4), std::move(source), true),
                                               .area = {{0, 0}, {4, 4}},
                                               .pixelsPerUnit = 2});
    };
    square({-3, 0, 0}, {1, 1, 1})->sprite = page([] { return Bitmap(4, 4, {1, 0, 0}); });
    square({3, 0, 0}, {1, 1, 1})->sprite = page([] { return Bitmap(4, 4, {0, 1, 0}); });
    square({0, 0, 0}, {1, 1, 1})->sprite = page([]() -> Bitmap { throw std::runtime_error("the page is damaged"); });

    const Bitmap picture = service<SceneRenderer>().capture();
    const auto at = [&](float x) {
        const Vec3 screen = Camera::main()->worldToScreen({x, 0, 0});
        return picture.at(static_cast<int>(screen.x), 800 - static_cast<int>(screen.y)).toString();
    };
    EXPECT_EQ(at(-3), "#ff0000ff");
    EXPECT_EQ(at(3), "#00ff00ff");
    EXPECT_EQ(at(0), "#0000ffff");
    EXPECT_THAT(takeFailures(), testing::ElementsAre(testing::HasSubstr("the page is damaged")));
}

TEST_F(SceneRendererTest, APageUndrawnSinceAFrameLeavesTheDeviceUnlessKeptAndIsMadeAgainWhenShown) {
    int made = 0;
    const auto texture = std::make_shared<Texture>(
        IVec2(4),
        [&made] {
            ++made;
            return Bitmap(4, 4, {1, 0, 0});
        },
        true);
    square({}, {1, 1, 1})->sprite =
        std::make_shared<Sprite>(Sprite{.texture = texture, .area = {{0, 0}, {4, 4}}, .pixelsPerUnit = 2});
    const auto show = [] {
        std::string seen = centre();
        service<Graphics>().present();
        return seen;
    };
    // Drawn in this frame, the page counts as used since then and stays. After the second show the
    // current frame has not drawn it yet, so the same call with the current frame drops it and the
    // next show makes it again.
    const std::uint64_t first = service<Graphics>().frame();
    EXPECT_EQ(show(), "#ff0000ff");
    texture->unloadIfUndrawnSince(first);
    EXPECT_EQ(show(), "#ff0000ff");
    EXPECT_EQ(made, 1);
    texture->unloadIfUndrawnSince(service<Graphics>().frame());
    EXPECT_EQ(show(), "#ff0000ff");
    EXPECT_EQ(made, 2);

    auto kept = Texture::keptOnDevice(texture);
    texture->unloadIfUndrawnSince(service<Graphics>().frame());
    EXPECT_EQ(show(), "#ff0000ff");
    EXPECT_EQ(made, 2);
    kept.reset();
    texture->unloadIfUndrawnSince(service<Graphics>().frame());
    EXPECT_EQ(show(), "#ff0000ff");
    EXPECT_EQ(made, 3);
}

TEST_F(SceneRendererTest, APageDrawnAtHalfItsSizeIsHalvedOnTheDeviceAndMadeWholeAheadOnceMostlyDrawnLarger) {
    // Red and green columns a texel wide: at half size, olive all over.
    const auto texture = std::make_shared<Texture>(
        IVec2(64),
        [] {
            Bitmap bitmap(64, 64, {1, 0, 0});
            for (int y = 0; y < 64; ++y)
                for (int x = 1; x < 64; x += 2)
                    bitmap.set(x, y, {0, 1, 0});
            return bitmap;
        },
        true);
    const auto renderer = square({}, {1, 1, 1});
    const auto drawnAt = [&](float pixelsPerUnit) {
        renderer->sprite = std::make_shared<Sprite>(
            Sprite{.texture = texture, .area = {{0, 0}, {64, 64}}, .pixelsPerUnit = pixelsPerUnit});
    };
    // The strongest red in a row through the square: the whole page has columns of nearly pure
    // red, while the halved one reaches 128 of 255 at most.
    const auto reddest = [] {
        service<SceneRenderer>().render();
        const Bitmap picture = service<Graphics>().read(nullptr);
        service<Graphics>().present();
        float red = 0;
        for (int x = 600; x < 680; ++x)
            red = std::max(red, picture.at(x, 400).r);
        return red;
    };
    // Draws the square's first sprite, so that its upload is not counted below.
    centre();
    const std::uint64_t before = service<Graphics>().bytesMade();
    // 20 pixels wide, a texel to a third of a pixel.
    drawnAt(256);
    EXPECT_EQ(centre(), "#808000ff");
    EXPECT_EQ(service<Graphics>().bytesMade() - before, 32 * 32 * 4u);

    // 160 pixels wide: the half page is drawn until the whole one is there.
    drawnAt(32);
    EXPECT_NEAR(reddest(), 128.f / 255, 0.01f);
    for (int frame = 0; frame < 100 && service<Graphics>().isPreparing(); ++frame)
        reddest();
    EXPECT_GT(reddest(), 0.85f);
    EXPECT_EQ(service<Graphics>().bytesMade() - before, (32 * 32 + 64 * 64) * 4u);
}

// Taller than what a frame hands over, with a colour of its own in each half.
class PreparedPageTest : public SceneRendererTest {
protected:
    // The device has started, and the page is not drawn yet.
    PreparedPageTest() {
        centre();
        // At 4096 texels to a unit the page is a quarter of a unit wide and 2 units high, 20 by
        // 160 pixels, so small that its half size is enough.
        m_square = square({}, {1, 1, 1});
        m_square->sprite =
            std::make_shared<Sprite>(Sprite{.texture = m_page, .area = {{0, 0}, Vec2(size)}, .pixelsPerUnit = 4096});
    }

    static Bitmap halves() {
        Bitmap bitmap(size.x, size.y, {1, 0, 0});
        // Rows run from the top, so the second half of the pixels is the lower half of the page.
        // The one-pixel bitmap gives green in its packed form.
        std::fill(bitmap.pixels.begin() + bitmap.pixels.size() / 2, bitmap.pixels.end(),
                  Bitmap(1, 1, {0, 1, 0}).pixels[0]);
        return bitmap;
    }
    // The page's top and bottom as drawn.
    static std::string shown() {
        const Bitmap picture = service<SceneRenderer>().capture();
        return picture.at(640, 398).toString() + " " + picture.at(640, 402).toString();
    }
    static void presentUntilNothingIsPrepared() {
        // Bounded, so that a preparation that does not end fails the checks of the test instead of
        // blocking it.
        for (int frame = 0; frame < 1000 && service<Graphics>().isPreparing(); ++frame) {
            service<Graphics>().present();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // On the device at half its size: 8 MB.
    static constexpr IVec2 size{1024, 8192};
    Ref<SpriteRenderer> m_square;
    int m_made = 0;
    std::shared_ptr<Texture> m_page = std::make_shared<Texture>(
        size,
        [this] {
            ++m_made;
            return halves();
        },
        true);
};

TEST_F(PreparedPageTest, IsHandedOverInBandsBeforeItIsDrawnAndDrawsWhole) {
    const std::uint64_t before = service<Graphics>().bytesMade();
    service<Graphics>().prepare(m_page);
    presentUntilNothingIsPrepared();
    EXPECT_FALSE(service<Graphics>().isPreparing());
    // 512 * 4096 pixels of 4 bytes, before anything has drawn the page; the drawing below adds
    // nothing.
    EXPECT_EQ(service<Graphics>().bytesMade() - before, 8u << 20);
    EXPECT_EQ(shown(), "#ff0000ff #00ff00ff");
    EXPECT_EQ(service<Graphics>().bytesMade() - before, 8u << 20);
    EXPECT_EQ(m_made, 1);
}

TEST_F(PreparedPageTest, DrawnBeforeItIsWholeItIsFinishedAtOnce) {
    service<Graphics>().prepare(m_page);
    service<Graphics>().present();
    // One present is not enough for a page this tall, so the capture has to finish what is left.
    EXPECT_EQ(shown(), "#ff0000ff #00ff00ff");
    EXPECT_FALSE(service<Graphics>().isPreparing());
    service<Graphics>().prepare(m_page);
    EXPECT_FALSE(service<Graphics>().isPreparing());
    EXPECT_EQ(m_made, 1);
}

TEST_F(PreparedPageTest, FirstShownWithinASceneItIsLeftOutUntilMadeUnlessCaptured) {
    const auto drawn = [] {
        service<SceneRenderer>().render();
        std::string seen = service<Graphics>().read(nullptr).at(640, 402).toString();
        service<Graphics>().present();
        return seen;
    };
    // A frame without the page goes first, so that the page turns up in a scene already being
    // shown.
    m_square->object().setActive(false);
    EXPECT_EQ(drawn(), "#0000ffff");
    m_square->object().setActive(true);
    EXPECT_EQ(drawn(), "#0000ffff");
    presentUntilNothingIsPrepared();
    EXPECT_EQ(drawn(), "#00ff00ff");
    EXPECT_EQ(m_made, 1);

    m_page->unloadIfUndrawnSince(service<Graphics>().frame());
    EXPECT_EQ(drawn(), "#0000ffff");
    // The render above has started making the page again; the capture completes that one, so the
    // count is 2 and not 3.
    EXPECT_EQ(shown(), "#ff0000ff #00ff00ff");
    EXPECT_FALSE(service<Graphics>().isPreparing());
    EXPECT_EQ(m_made, 2);
}

TEST_F(PreparedPageTest, OneThatGoesBeforeItIsMadeIsForgotten) {
    service<Graphics>().prepare(m_page);
    const std::weak_ptr<Texture> page = m_page;
    m_page.reset();
    // The sprite holds the page as well; with both gone, the preparation must not keep it.
    m_square->sprite = nullptr;
    presentUntilNothingIsPrepared();
    EXPECT_FALSE(service<Graphics>().isPreparing());
    EXPECT_TRUE(page.expired());
}

} // namespace
} // namespace Testing
