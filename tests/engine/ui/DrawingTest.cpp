/*
 * Draws canvases, images, masks and labels, and checks the result by the colour at a point or by
 * the quads in the recorded draw list. Tests put XML on the fixture's canvas with show(), change
 * the components in place and look again. For labels, Picture identifies the part of a texture
 * that is on show, so two equal pictures mean that the text was not drawn anew.
 */
#include "engine/assets/Scenes.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/UiTest.h"

#include <set>

namespace Testing {
namespace {

class UiDrawingTest : public UiTest {
protected:
    // The part of a texture that the first quad shows, in its pixels.
    struct Picture {
        const Texture* texture;
        // Left, top, right, bottom.
        std::array<float, 4> area;

        float width() const { return area[2] - area[0]; }
        auto operator<=>(const Picture&) const = default;
    };

    // Steps one frame before it records, so each call also moves the label's handling of its
    // picture on by a frame. It expects the label's quad to be the first thing drawn.
    Picture drawnPicture() {
        step();
        const DrawList& list = service<SceneRenderer>().record(*Camera::main());
        const Texture* texture = list.batches().at(0).texture.get();
        // The quad's first and third corners lie across from each other.
        const Vec2 low = list.vertices()[0].uv * Vec2(texture->size());
        const Vec2 high = list.vertices()[2].uv * Vec2(texture->size());
        // The corners are sorted because texture coordinates may run against the direction of the
        // quad.
        return {texture,
                {std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x), std::max(low.y, high.y)}};
    }
    // How many pictures are drawn over 20 frames of an animation.
    std::size_t picturesDuring(const std::function<void(float)>& animate) {
        std::set<Picture> seen;
        // The animation value runs from 0.05 to exactly 1, so what is animated ends on its final
        // value.
        for (float frame = 1; frame <= 20; ++frame) {
            animate(frame / 20);
            seen.insert(drawnPicture());
        }
        return seen.size();
    }
};

TEST_F(UiDrawingTest, CanvasCoversItsCameraFromCreationAndFollowsTheWindow) {
    EXPECT_THAT(m_canvas->rect().worldBounds().min, IsAbout(-5, -3));
    service<Screen>().size = {2400, 1000};
    step();
    // These sizes fit a reference of 1280 by 800 at the smaller of the two ratios. Here 1000 / 800
    // = 1.25 gives 2400 / 1.25 = 1920. For the square window, 640 / 1280 = 0.5 gives 1280. With
    // match at 1 the height decides: 640 / 800 = 0.8 gives 800.
    EXPECT_THAT(m_canvas->rect().size(), IsAbout(1920, 800));
    service<Screen>().size = {640, 640};
    step();
    EXPECT_THAT(m_canvas->rect().size(), IsAbout(1280, 1280));
    m_canvas->get<Canvas>()->match = 1;
    step();
    EXPECT_THAT(m_canvas->rect().size(), IsAbout(800, 800));
    EXPECT_THAT(m_canvas->rect().worldBounds().max, IsAbout(8, 7));
}

TEST_F(UiDrawingTest, KeptCanvasTakesTheNextScenesUiCameraAndLiesOverItsWorld) {
    show(R"(<Object anchor="top-right" pivot="top-right"><Image color="#ff0000"/></Object>)");
    m_canvas->keepAcrossScenes();
    writeAsset("Scene/Empty.xml", "<Scene/>");
    writeAsset("Scene/Next.xml", R"(<Scene>
        <Object tag="MainCamera"><Camera/></Object>
        <Object tag="UICamera" pos="50 0 0"><Camera depth="1" isOverlay="true" orthographicSize="2"/></Object>
        <Object pos="50 0 -5" size="99 99"><Canvas isInWorld="true" order="9"/><Image color="#00ff00"/></Object>
    </Scene>)");
    // The empty scene has no camera, so the kept canvas has to get through a frame without one
    // before it finds the next scene's.
    for (const char* scene : {"Empty", "Next"}) {
        service<Scenes>().load(scene);
        step();
    }
    // The two points lie on either side of the red image's left edge. The canvas in the world has
    // an order of 9 and still shows beneath the kept one.
    EXPECT_EQ(colorAt({545, 305}), "#ff0000");
    EXPECT_EQ(colorAt({535, 305}), "#00ff00");
}

TEST_F(UiDrawingTest, FillsShowTheirShare) {
    const auto image = show(R"(<Object size="100 100"><Image color="#ff0000"/></Object>)")->get<Image>();
    // Which quarters are shown, clockwise from the top right.
    const std::tuple<bool, eSide, bool, float, std::string> cases[] = {
        {false, eSide::Left, true, 0.5f, "..xx"}, {false, eSide::Top, true, 0.5f, "x..x"},
        {false, eSide::Right, true, 0, "...."},   {true, eSide::Top, true, 0.3f, "x..."},
        {true, eSide::Left, false, 0.7f, "xxx."}, {true, eSide::Bottom, true, 1, "xxxx"}};
    for (const auto& [isRadial, from, isClockwise, fill, expected] : cases) {
        std::tie(image->isRadial, image->fillFrom, image->isClockwise, image->fill) =
            std::tie(isRadial, from, isClockwise, fill);
        std::string shown;
        for (const IVec2& corner : {IVec2(45, 45), IVec2(45, -45), IVec2(-45, -45), IVec2(-45, 45)})
            shown += colorAt(corner) == "#ff0000" ? 'x' : '.';
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(UiDrawingTest, NineSliceKeepsItsBordersUntilTheyNoLongerFitAndTurnsGrey) {
    Bitmap bitmap(30, 30, {1, 0, 0});
    for (int i = 0; i < 100; ++i)
        bitmap.set(10 + i % 10, 10 + i / 10, {0, 1, 0});
    const auto image = show(R"(<Object size="40 400"><Image/></Object>)")->get<Image>();
    image->sprite = std::make_shared<Sprite>(Sprite{.texture = std::make_shared<Texture>(bitmap),
                                                    .area = {{0, 0}, {30, 30}},
                                                    .border = Vec4(10),
                                                    .pixelsPerUnit = 80});
    EXPECT_EQ(colorAt({-12, 0}), "#ff0000");
    // Plain stretching would show red here: 40 units below the top would be 40 * 30 / 400 = 3
    // pixels into the texture, within its border of 10.
    EXPECT_EQ(colorAt({0, 160}), "#00ff00");

    image->grey = 1;
    // Grey is the weighted brightness: 0.299 * 255 = 76, or 4c. At 0.2 the red is 0.8 * 255 + 0.2
    // * 76 = 219, or db, and the others 0.2 * 76 = 15, or 0f.
    EXPECT_EQ(colorAt({-12, 0}), "#4c4c4c");
    image->grey = 0.2f;
    EXPECT_EQ(colorAt({-12, 0}), "#db0f0f");

    image->grey = 0;
    image->object().rect().setSize({8, 8});
    // Both borders shrink to share the 8 units, so the right one still shows at 3. At 5 the image
    // has ended and the background is seen.
    EXPECT_EQ(colorAt({3, 0}), "#ff0000");
    EXPECT_EQ(colorAt({5, 0}), "#0000ff");
}

TEST_F(UiDrawingTest, MasksNestAndGroupsFade) {
    show(R"(<Object size="100 100"><UiMask/><UiGroup alpha="0.2"/>
        <Object size="100 100" pos="50 0"><UiMask/><Object size="900 900"><Image color="#ff0000"/></Object></Object>
    </Object>)");
    // The outer mask spans -50 to 50 and the inner one 0 to 100, so just 0 to 50 shows. An alpha
    // of 0.2 over blue gives 0.2 * 255 = 51, or 33, and 0.8 * 255 = 204, or cc.
    EXPECT_EQ(colorAt({25, 0}), "#3300cc");
    EXPECT_EQ(colorAt({-25, 0}), "#0000ff");
    EXPECT_EQ(colorAt({75, 0}), "#0000ff");
}

TEST_F(UiDrawingTest, LabelIsRedrawnForChangesButNotForEachFrameOfAnAnimation) {
    const auto label = show(R"(<Object size="300 50"><Label text="Gold" outlineWidth="3"/></Object>)")->get<Label>();
    const Picture first = drawnPicture();
    EXPECT_EQ(picturesDuring([&](float t) { label->color.a = t; }), 1u);
    EXPECT_EQ(picturesDuring([&](float t) { label->object().setLocalPosition({t, t, 0}); }), 1u);
    // Alpha is back at 1 and the position doesn't matter, so the label still shows the picture it
    // began with.
    EXPECT_EQ(drawnPicture(), first);
    EXPECT_LE(picturesDuring([&](float t) { label->color.g = 1 - t; }), 2u);
    EXPECT_LE(picturesDuring([&](float t) { label->object().setLocalScale(Vec3(1 + t)); }), 3u);

    const Picture atRest = drawnPicture();
    // The label now stands at twice its scale, and its picture has twice the pixels across, give
    // or take the padding.
    EXPECT_NEAR(atRest.width(), 2 * first.width(), 6);
    label->text = "Gems";
    EXPECT_NE(drawnPicture(), atRest);
}

TEST_F(UiDrawingTest, LabelThatPopsUpFromSmallIsDrawnOnceAtItsCanvasScale) {
    const auto label =
        show(R"(<Object size="300 50" scale="0.3 0.3"><Label text="Gold" outlineWidth="3"/></Object>)")->get<Label>();
    EXPECT_EQ(picturesDuring([&](float t) { label->object().setLocalScale(Vec3(0.3f + 0.7f * t)); }), 1u);
    const Picture grown = drawnPicture();
    label->object().setLocalScale(Vec3(0.3f));
    // A frame passes before the picture is judged, as the smaller one need not be there at once.
    drawnPicture();
    EXPECT_LT(drawnPicture().width(), grown.width() / 2);
}

TEST_F(UiDrawingTest, LabelsThatShowTheSameTakeOnePicture) {
    show(R"(<Object size="600 300">
      <Object size="300 50" pos="0 60"><Label text="Gold" outlineWidth="3"/></Object>
      <Object size="300 50" pos="0 0"><Label text="Gold" outlineWidth="3"/></Object>
      <Object size="300 50" pos="0 -60"><Label text="Gold" outlineWidth="2"/></Object>
    </Object>)");
    step();
    const DrawList& list = service<SceneRenderer>().record(*Camera::main());
    ASSERT_EQ(list.vertices().size(), 12u);
    // Each quad has four vertices, so the first corner of a label's quad is enough to tell its
    // place in the texture.
    const auto uvOf = [&](int quad) { return list.vertices()[quad * 4].uv; };
    EXPECT_EQ(uvOf(0), uvOf(1));
    EXPECT_NE(uvOf(0), uvOf(2));
}

} // namespace
} // namespace Testing
