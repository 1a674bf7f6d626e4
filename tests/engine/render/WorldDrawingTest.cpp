/*
 * Runs emitters, tile maps, decal maps, lines, groups and cameras in the engine and checks what
 * they draw, by colours, by recorded vertices or by pixels counted for a layer. The fixture's
 * camera looks at the origin over a black background, with 80 pixels to a unit. Many checks sample
 * a fresh capture at a world position. The tests of still and moving maps depend on the order of
 * their frames, because the renderer keeps a picture of the map from earlier frames and copies it;
 * they compare the result with a frame drawn without that picture.
 */
#include "engine/assets/Scenes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/world/DecalMap.h"
#include "engine/render/world/ParticleEmitter.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

class WorldDrawingTest : public EngineTest {
protected:
    // Captures anew at each call. The camera gives y from the bottom and the rows of the picture
    // count from the top, hence 799 - y.
    std::string colorAt(Vec2 world) const {
        const IVec2 screen = m_camera->worldToScreen({world, 0});
        return service<SceneRenderer>().capture().at(screen.x, 799 - screen.y).toString();
    }
    const DrawList& recorded() const { return service<SceneRenderer>().record(*m_camera); }
    // One unit wide.
    static Asset<Sprite> spriteOf(std::shared_ptr<const Texture> texture) {
        const Vec2 size = texture->size();
        return std::make_shared<Sprite>(Sprite{.texture = texture, .area = {{0, 0}, size}, .pixelsPerUnit = size.x});
    }
    Ref<ParticleEmitter> makeEmitter(const std::string& fields) {
        const auto emitter = make("<Object><ParticleEmitter " + fields + "/></Object>")->get<ParticleEmitter>();
        emitter->sprite = m_white;
        return emitter;
    }

    // A tile map of a coloured tile, see-through in its middle, that meets itself without a seam: where tiles meet, a
    // pixel may go to either. Turned, so that their edges cross the pixels.
    Ref<TileMap> makeRainbowMap() {
        Bitmap rainbow(16, 16);
        // Columns 0 and 15 both give 7.5 / 7.5 = 1, and rows likewise, so opposite edges match
        // where tiles meet. Columns and rows 4 to 11 stay below 0.5, at most 3.5 / 7.5 = 0.47,
        // which makes the middle 8 by 8 pixels half transparent.
        for (int i = 0; i < 256; ++i) {
            const Vec2 fromMiddle = glm::abs(Vec2(i % 16, i / 16) - 7.5f) / 7.5f;
            rainbow.set(i % 16, i / 16,
                        {fromMiddle.x, fromMiddle.y, 0.5f, glm::all(glm::lessThan(fromMiddle, Vec2(0.5f))) ? 0.5f : 1});
        }
        const auto map =
            make(R"(<Object rot="0 0 7"><TileMap origin="-20 -20" area="40 40"/></Object>)")->get<TileMap>();
        map->tile = spriteOf(std::make_shared<Texture>(rainbow));
        m_camera->background = {0.2f, 0.4f, 0.6f};
        return map;
    }
    // Of the last render.
    static double pixelsOf(std::string_view layer) {
        const auto& layers = service<SceneRenderer>().layers();
        const auto found = std::ranges::find(layers, layer, &SceneRenderer::Layer::name);
        return found == layers.end() ? 0 : found->pixels;
    }
    // What the camera sees, cleared and drawn in one go.
    Bitmap drawnWhole() const {
        // Draws the recorded list straight to the screen, past the picture kept of a still map,
        // which makes it the measure for copied results.
        Graphics& graphics = service<Graphics>();
        graphics.clear(nullptr, m_camera->background);
        graphics.draw(nullptr, recorded());
        return graphics.read(nullptr);
    }
    // In a channel, of 255.
    static int largestDifference(const Bitmap& a, const Bitmap& b) {
        int largest = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i)
            for (int shift = 0; shift < 32; shift += 8)
                largest = std::max(largest, std::abs(static_cast<int>(a.pixels[i] >> shift & 0xff) -
                                                     static_cast<int>(b.pixels[i] >> shift & 0xff)));
        return largest;
    }

    const std::string black = "#000000ff";
    const std::string white = "#ffffffff";
    const Ref<Camera> m_camera = make(R"(<Object pos="0 0 -10"><Camera/></Object>)")->get<Camera>();
    const Asset<Sprite> m_white = spriteOf(std::make_shared<Texture>(Bitmap(4, 4, Color{})));
};

TEST_F(WorldDrawingTest, AnEmitterKeepsItsScheduleAndLeavesTheGamesChanceAlone) {
    const auto once = makeEmitter(R"(rate="8" bursts="1: 100, 0: 20" lifetime="2")");
    const auto looping = makeEmitter(R"(duration="0.25" isLoop="true" bursts="0.1: 1" lifetime="9")");
    // A copy of the generator: had the emitters drawn from the game's own, the two would give
    // different bits below.
    Random untouched = service<Random>();
    stepSeconds(1.5f);
    // 20 at the start, 100 at one second and 8 from the rate, though the bursts are listed out of
    // order.
    EXPECT_EQ(once->particleCount(), 128);
    EXPECT_FALSE(once->isEmitting());
    looping->stop();
    stepSeconds(1.6f);
    EXPECT_EQ(once->particleCount(), 0);
    // One each at 0.1, 0.35, 0.6, 0.85, 1.1 and 1.35 seconds, before the stop at 1.5; with a
    // lifetime of 9 none has died.
    EXPECT_EQ(looping->particleCount(), 6);
    EXPECT_EQ(service<Random>().bits(), untouched.bits());

    // Switching it off and on starts it afresh, although it was stopped: the six are gone, and
    // five steps reach the burst at 0.1 seconds.
    looping->object().setActive(false);
    looping->object().setActive(true);
    step(5);
    EXPECT_EQ(looping->particleCount(), 1);
}

TEST_F(WorldDrawingTest, ParticlesFlyInTheirObjectsUnitsAndCanStayBehind) {
    const auto emitter =
        makeEmitter(R"(bursts="0: 1" lifetime="2" direction="0" speed="2" gravity="2" startSize="0.1")");
    emitter->object().setLocalScale(Vec3(2));
    emitter->isWorldSpace = true;
    stepSeconds(1);
    emitter->object().setPosition({-3, 0, 0});
    // After a second the particle is at x = 2 and y = -2 / 2 = -1 in the object's units, doubled
    // by the scale to (4, -2). It stays there when the object moves; in the object's own space it
    // follows to (-3 + 4, -2).
    EXPECT_EQ(colorAt({4, -2}), white);
    emitter->isWorldSpace = false;
    EXPECT_EQ(colorAt({1, -2}), white);
}

TEST_F(WorldDrawingTest, ParticlesAndFiguresShowUnderACanvasWhileTheGameIsPaused) {
    m_camera->object().setTag("MainCamera");
    service<Clock>().setTimeScale(0);
    const auto canvas =
        make(R"(<Object><Canvas/><Object use="Model/Figure/Knight" pos="-320 0" scale="160"/></Object>)");
    const auto emitter = makeEmitter(R"(isUnscaledTime="true" bursts="0: 1" lifetime="2" direction="0" speed="160"
                                        startSize="10")");
    emitter->object().setParent(canvas, false);
    stepSeconds(1);
    // 160 canvas units are 2 world units, at 80 to one. The particle is 10 wide, or 0.125 world
    // units, so 2.2 is clear of it.
    EXPECT_EQ(colorAt({2, 0}), white);
    EXPECT_EQ(colorAt({2.2f, 0}), black);
    EXPECT_NE(colorAt({-4, 2}), black);
}

TEST_F(WorldDrawingTest, ATileMapHasNoSeamsAndDrawsOnlyWhatIsInView) {
    const auto map = make(R"(<Object rot="7" scale="1.013"><TileMap origin="-500 -500" area="1000 1000"/></Object>)")
                         ->get<TileMap>();
    map->tile = m_white;
    EXPECT_EQ(std::ranges::count(service<SceneRenderer>().capture().pixels, 0xffffffff), 1280 * 800);
    EXPECT_LT(recorded().vertices().size(), 4u * 300);

    map->object().setLocalEulerAngles({});
    map->origin = {0, 0};
    // Cuts the second tile in half. The cell set below lies outside this area and is drawn all the
    // same; in a grid of 4 by 3, {3, 2} is the last cell and column 4 is out of range.
    map->area = {1.5f, 1};
    map->resetGrid({4, 3});
    map->setCell({3, 2}, m_white);
    EXPECT_EQ(colorAt({1.4f, 0.5f}), white);
    EXPECT_EQ(colorAt({1.6f, 0.5f}), black);
    EXPECT_EQ(colorAt({3.5f, 2.5f}), white);
    EXPECT_ANY_THROW(map->setCell({4, 0}, m_white));
}

TEST_F(WorldDrawingTest, AFlattenedDecalMapLooksTheSameInFewerLayers) {
    const auto map = make(R"(<Object rot="0 0 20"><DecalMap origin="-6 -4" area="12 8" color="#c0c0c0"/></Object>)")
                         ->get<DecalMap>();
    map->tile = m_white;
    map->decals = {{m_white, Color::parse("#ff000080"), {0, 0}, {4, 4}},
                   {m_white, Color::parse("#0000ff60"), {1, 1}, {2, 2}},
                   {m_white, Color::parse("#00ff0080"), {-1, -1}, {2, 2}}};
    // Under every combination of layers, and beside the map.
    const std::vector<Vec2> points{{1, 1}, {-1, -1}, {1, -1}, {-4, 3}, {7, 0}};
    const auto colours = [&] {
        const Bitmap screen = service<SceneRenderer>().capture();
        std::vector<Vec4> seen;
        for (const Vec2& point : points) {
            const IVec2 pixel = m_camera->worldToScreen(map->object().localToWorld() * Vec4(point, 0, 1));
            const Color colour = screen.at(pixel.x, 799 - pixel.y);
            seen.emplace_back(colour.r, colour.g, colour.b, colour.a);
        }
        return seen;
    };
    const std::vector<Vec4> layered = colours();

    map->flattened = 2;
    // The picture rounds once more.
    const std::vector<Vec4> flat = colours();
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(flat[i] - layered[i]), Vec4(1.5f / 255)))) << i;
    // One quad for the map with its first two decals, one for the third.
    EXPECT_EQ(recorded().vertices().size(), 8u);

    map->flattened = 4;
    EXPECT_ANY_THROW(map->validate());
}

TEST_F(WorldDrawingTest, AStillMapIsCopiedFromAPictureOfItWhileItDrawsTheSameAndLooksNoDifferent) {
    const auto map = makeRainbowMap();
    const auto figure = make("<Object><SpriteRenderer/></Object>")->get<SpriteRenderer>();
    figure->sprite = m_white;
    service<SceneRenderer>().countPixels(true);
    const auto isCopied = [this] { return pixelsOf("copied backdrop") > 0; };

    const Bitmap drawn = service<SceneRenderer>().capture();
    EXPECT_FALSE(isCopied());
    // From the second frame that draws the map the same, while the figure over it moves.
    for (int frame = 0; frame < 2; ++frame) {
        figure->object().setPosition(figure->object().position() + Vec3(1, 0, 0));
        EXPECT_TRUE(service<SceneRenderer>().capture().pixels != drawn.pixels);
        EXPECT_TRUE(isCopied()) << frame;
    }
    figure->object().setPosition({});
    // With the figure back in its place, the copied frame must equal the drawn one bit for bit.
    EXPECT_TRUE(service<SceneRenderer>().capture().pixels == drawn.pixels);

    // What changes the map shows at once.
    map->color = {1, 0, 0};
    const Bitmap tinted = service<SceneRenderer>().capture();
    EXPECT_FALSE(isCopied());
    EXPECT_TRUE(tinted.pixels != drawn.pixels);
}

TEST_F(WorldDrawingTest, AMapSeenByACameraThatMovesAtOneZoomIsMovedInItsPictureAndDrawnOnlyWhereItComesIntoView) {
    const auto map = makeRainbowMap();
    service<SceneRenderer>().countPixels(true);
    // The second frame keeps a picture.
    service<SceneRenderer>().capture();
    service<SceneRenderer>().capture();
    // A unit is 80 pixels. Each step but the first moves the picture across the edges of the one it is kept in.
    struct Step {
        Vec3 units;
        double drawnAnew;
        // Of 255, in a channel, from the map drawn whole there.
        int largestDifference;
    };
    const double screen = 1280 * 800;
    // What comes into view is the shift in pixels: 0.25 * 80 = 20 columns of 800. Where the camera
    // moves both ways, the overlap of 1040 by 640 is kept, which leaves 358400 pixels to draw.
    const std::vector<Step> steps{{{0.25f, 0, 0}, 20 * 800, 1},
                                  {{0, -0.5f, 0}, 1280 * 40, 1},
                                  {{-3, 2, 0}, screen - (1280 - 240) * (800 - 160), 1},
                                  // Less than half a pixel: the picture stays where it was.
                                  {{0.001f, 0, 0}, 0, 4},
                                  {{-0.001f, -0.001f, 0}, 0, 4},
                                  // Beyond the screen: drawn whole.
                                  {{20, 0, 0}, 0, 0}};
    // The steps add up, each starting from where the camera stood. The count is read before the
    // map is drawn whole, since it belongs to the last render.
    for (const auto& [units, drawnAnew, difference] : steps) {
        m_camera->object().setPosition(m_camera->object().position() + units);
        const Bitmap moved = service<SceneRenderer>().capture();
        EXPECT_EQ(pixelsOf("clearing"), drawnAnew) << units.x << " " << units.y;
        EXPECT_LE(largestDifference(moved, drawnWhole()), difference) << units.x << " " << units.y;
    }
    // Now 100 pixels to a unit, so the kept picture no longer fits and nothing is copied from it.
    m_camera->orthographicSize = 4;
    service<SceneRenderer>().capture();
    EXPECT_EQ(pixelsOf("clearing"), screen);
    EXPECT_EQ(pixelsOf("copied backdrop"), 0);

    // Where it stands, it is drawn as it is; and what changes the map as the camera moves shows at once.
    m_camera->object().setPosition({0.3f, 0.7f, -10});
    service<SceneRenderer>().capture();
    EXPECT_TRUE(service<SceneRenderer>().capture().pixels == drawnWhole().pixels);
    m_camera->object().setPosition({0.8f, 0.7f, -10});
    map->color = {1, 0, 0};
    EXPECT_LE(largestDifference(service<SceneRenderer>().capture(), drawnWhole()), 1);
}

TEST_F(WorldDrawingTest, ALoopedLineFillsItsCorners) {
    // The repeated point makes a piece of no length, which must not spoil its corner. Half the
    // width is 0.5, so the outer corners reach -0.5 and 3.5, and (0, 1.5) lies on the side that
    // closes the loop.
    make(R"(<Object><LineRenderer points="0 0, 3 0, 3 0, 3 3, 0 3" width="1" isLoop="true"/></Object>)");
    for (const Vec2& point : {Vec2(-0.4f, -0.4f), Vec2(3.4f, -0.4f), Vec2(0, 1.5f)})
        EXPECT_EQ(colorAt(point), white);
    EXPECT_EQ(colorAt({0.6f, 1.5f}), black);
}

TEST_F(WorldDrawingTest, AGroupTintsAndFlashesItsPieces) {
    const auto group = make(R"(<Object><SortGroup tint="#402000"/><Object><SpriteRenderer/></Object></Object>)");
    group->getInChildren<SpriteRenderer>()->sprite = m_white;
    EXPECT_EQ(colorAt({0, 0}), "#402000ff");
    group->get<SortGroup>()->flash = 1;
    // The flash adds the tinted sprite once more: 0x40 + 0x40 = 0x80 and 0x20 + 0x20 = 0x40.
    EXPECT_EQ(colorAt({0, 0}), "#804000ff");
}

TEST_F(WorldDrawingTest, WhatACameraDrawsIntoATextureIsShownUprightInTheSameFrame) {
    // 100 units away, the line is out of the main camera's sight and reaches the screen through
    // the texture. It covers heights 1 to 5 of the studio's -5 to 5, so in a picture one unit high
    // red runs from 0.1 to 0.5; below that the clear background lets the blue through.
    const auto studio = make(R"(<Object pos="100 0"><Camera depth="9" background="#00000000"/>
        <Object pos="0 3"><LineRenderer points="-5 0, 5 0" width="4" color="#ff0000"/></Object></Object>)");
    studio->get<Camera>()->target = std::make_shared<Texture>(IVec2(64, 64));
    m_camera->background = {0, 0, 1};
    Object::create("Picture")->add<SpriteRenderer>()->sprite = spriteOf(studio->get<Camera>()->target);
    EXPECT_EQ(colorAt({0, 0.3f}), "#ff0000ff");
    EXPECT_EQ(colorAt({0, -0.3f}), "#0000ffff");
}

TEST_F(WorldDrawingTest, TheMeadowMovesAndTakesFewDrawCalls) {
    service<Scenes>().load("Meadow");
    step();
    const Bitmap first = service<SceneRenderer>().capture();
    stepSeconds(0.5f);
    // Nothing but time passes between the two captures, so a difference means movement.
    EXPECT_TRUE(service<SceneRenderer>().capture().pixels != first.pixels);
    EXPECT_LE(service<SceneRenderer>().drawCalls(), 12);
}

} // namespace
} // namespace Testing
