/*
 * Looks up sprites by path and checks that they keep their geometry after being packed onto a
 * shared page. The lookups go through the resources service, which is also asked to release what
 * is unused and to mount a folder with a damaged index. A missing or unreadable sprite comes back
 * null, and the damage is reported as a failure that the test collects.
 */
#include "engine/render/Atlas.h"

#include "support/EngineTest.h"

using namespace Engine;

namespace {

class AtlasTest : public Testing::EngineTest {
protected:
    static Asset<Sprite> sprite(const std::string& path) { return service<Resources>().find<Sprite>(path); }
};

} // namespace

TEST_F(AtlasTest, SpritesKeepTheSizePivotAndBorderOfTheirSources) {
    const auto post = sprite("Art/Probe/Sheet/Post");
    const float clearEdge = 1.f / 160;
    EXPECT_NEAR(post->bounds().min.x, -0.125f - clearEdge, 1e-5f);
    EXPECT_NEAR(post->bounds().min.y, -clearEdge, 1e-5f);
    EXPECT_NEAR(post->bounds().max.y, 1 + clearEdge, 1e-5f);
    const IVec2 middle = post->area.centre();
    EXPECT_EQ(post->texture->pixels().at(middle.x, middle.y), (Color{1, 0, 0, 1}));

    // 80 by 40 texels for 2 by 1 units, so 40 texels to a unit.
    const auto backdrop = sprite("Art/Probe/Sheet/Backdrop");
    EXPECT_EQ(backdrop->size(), Vec2(2, 1));
    EXPECT_EQ(backdrop->area.size(), Vec2(80, 40));

    const auto frame = sprite("Art/UIProbe/Frame");
    EXPECT_EQ(frame->size(), Vec2(40, 30));
    EXPECT_EQ(frame->border, Vec4(2, 4, 6, 8));
    EXPECT_EQ(frame->pivot, Vec2(0.5f));
}

TEST_F(AtlasTest, WhatIsAbsentIsNull) {
    for (const char* path : {"", "Art", "Art/Probe", "Art/Probe/Sheet", "Art/Nowhere/Post", "Sound/Probe/Tone"})
        EXPECT_EQ(sprite(path), nullptr) << path;
    const auto atlas = service<Resources>().require<Atlas>("Art/Probe");
    EXPECT_NE(atlas->find("Art/Probe/Sheet/Post"), nullptr);
    EXPECT_EQ(atlas->find("Art/UIProbe/Frame"), nullptr);
}

TEST_F(AtlasTest, APageIsSharedWhileASpriteHoldsItAndFreedAfter) {
    auto post = sprite("Art/Probe/Sheet/Post");
    // A weak pointer, so that the test does not keep the page alive itself.
    const std::weak_ptr<const Texture> page = post->texture;
    service<Resources>().releaseUnused();
    // The page must have outlived the release: a reloaded one would be another texture object.
    EXPECT_EQ(sprite("Art/Probe/Sheet/Backdrop")->texture, post->texture);
    post.reset();
    service<Resources>().releaseUnused();
    EXPECT_TRUE(page.expired());
}

TEST_F(AtlasTest, ADamagedIndexIsAnErrorWithItsLine) {
    const Engine::TempFolder pack;
    pack.write("baked/Art/Torn.index", "0\nPost 0 64 64 2\n");
    service<Resources>().mount(pack.path());
    EXPECT_EQ(sprite("Art/Torn/Post"), nullptr);
    EXPECT_THAT(takeFailures(), testing::ElementsAre(testing::HasSubstr("Torn.index:2: ")));
}
