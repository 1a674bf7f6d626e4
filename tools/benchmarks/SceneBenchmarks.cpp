/*
 * Measures frames of the engine at three depths: updating alone, recording the picture without the
 * device, and drawing with presentation. Each benchmark builds its own `Stage`, fills it with
 * wandering sprites, animated figures or a map, and then steps it inside the timed loop. Building
 * the scene is never part of the measured time.
 */
#include "engine/animation/Skeleton.h"
#include "engine/app/Application.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

// Every step advances the game by this much, however long it took to compute, so a slow machine
// does not move things further per frame.
constexpr float frameTime = 1.f / 60;

// Moves and turns its object every frame, and stays in view.
class Wanderer : public Component {
public:
    void onFrame() override {
        const float dt = service<Clock>().deltaTime();
        const Vec3 position = object().position() + Vec3(dt, 0, 0);
        // Past 7 the object reappears 14 units to the left, so 7.01 becomes -6.99.
        object().setPosition(position.x > 7 ? position - Vec3(14, 0, 0) : position);
        // A quarter turn a second, which is 1.5 degrees a frame here; the remainder keeps the
        // angle below 360.
        m_angle = std::fmod(m_angle + 90 * dt, 360.f);
        object().setLocalEulerAngles({0, 0, m_angle});
    }

private:
    float m_angle = 0;
};

// Pans its object two units a second, to and fro.
class Panner : public Component {
public:
    void onFrame() override {
        const float step = 2 * service<Clock>().deltaTime();
        // The turn is decided before the move, so x does not pass 3 on either side. At 2.99 a step
        // of 0.033 would cross the limit, and the object goes back to about 2.957 instead.
        if (std::abs(object().position().x + step * m_direction) > 3)
            m_direction = -m_direction;
        object().setPosition(object().position() + Vec3(step * m_direction, step * m_direction / 2, 0));
    }

private:
    float m_direction = 1;
};

// A run without a window, with a camera.
class Stage {
public:
    // `m_app` is a member and so is already built when this body runs, as creating objects needs
    // the application.
    Stage() { Object::create("Camera")->add<Camera>(); }

    void addWanderers(int count) {
        for (int i = 0; i < count; ++i) {
            const Ref<Object> object = scattered(Object::create("Wanderer"));
            object->add<Wanderer>();
            object->add<SortGroup>();
            // Six sprites to a wanderer, each on a child object of its own: 1,000 wanderers make
            // 7,000 objects, of which 6,000 have a sprite.
            for (const std::string piece : {"LegBack", "LegFront", "Weapon", "Body", "Head", "Shield"})
                Object::create(piece, object)->add<SpriteRenderer>()->sprite =
                    service<Resources>().require<Sprite>("Art/Figures/Knight/" + piece);
        }
    }

    void addFigures(int count) {
        const auto knight = service<Resources>().require<Template>("Model/Figure/Knight");
        // Odd figures walk and even ones attack, so both animations are in the crowd in equal
        // parts when the count is even.
        for (int i = 0; i < count; ++i)
            scattered(knight->instantiate())
                ->get<Skeleton>()
                ->play(i % 2 ? "Walk" : "Attack", true, service<Random>().range(0.8f, 1.5f));
    }

    void step() { m_app.step(frameTime); }

    void draw(benchmark::State& state) {
        // The first picture starts the device and uploads the atlas.
        service<SceneRenderer>().capture();
        // One iteration is a whole frame: the update, the rendering and the presentation.
        for (auto _ : state) {
            step();
            service<SceneRenderer>().render();
            service<Graphics>().present();
        }
        state.counters["drawCalls"] = service<SceneRenderer>().drawCalls();
    }

private:
    static Ref<Object> scattered(Ref<Object> object) {
        object->setPosition({service<Random>().range(-7.f, 7.f), service<Random>().range(-4.f, 4.f), 0});
        return object;
    }

    Application m_app{{.assetPacks = {Resources::builtPack("bramblekeep"), Resources::builtPack("bramblekeep-tests")}}};
};

void SceneUpdate(benchmark::State& state) {
    Stage stage;
    stage.addWanderers(1000);
    // The same crowd as in `SceneDraw`, but never rendered, so the gap between the two is roughly
    // the cost of drawing.
    for (auto _ : state)
        stage.step();
}
BENCHMARK(SceneUpdate)->Unit(benchmark::kMillisecond);

void SceneDraw(benchmark::State& state) {
    Stage stage;
    stage.addWanderers(1000);
    stage.draw(state);
}
// Wall-clock time, because the processor time of this thread would leave out any waiting for the
// graphics device.
BENCHMARK(SceneDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

// The ground and scenery of a battle, zoomed out.
void MapDraw(benchmark::State& state) {
    Stage stage;
    // The only camera so far is the one that `Stage` created.
    Camera::all().front()->orthographicSize = 9;
    service<Resources>().require<Template>("Map/Tile/Stage1-2")->instantiate();
    stage.draw(state);
}
BENCHMARK(MapDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same while the camera pans, a pixel and a half a frame.
void MapPan(benchmark::State& state) {
    Stage stage;
    const Ref<Camera> camera = Camera::all().front();
    camera->orthographicSize = 9;
    camera->object().add<Panner>();
    service<Resources>().require<Template>("Map/Tile/Stage1-2")->instantiate();
    stage.draw(state);
}
BENCHMARK(MapPan)->Unit(benchmark::kMillisecond)->UseRealTime();

// Time and events only, as in a run that draws nothing.
void FiguresUpdate(benchmark::State& state) {
    Stage stage;
    // 300 or 1,200, from the arguments registered below.
    stage.addFigures(static_cast<int>(state.range()));
    for (auto _ : state)
        stage.step();
}
BENCHMARK(FiguresUpdate)->Arg(300)->Arg(1200)->Unit(benchmark::kMillisecond);

// With every bone posed and every triangle made, but without the graphics device.
void FiguresRecord(benchmark::State& state) {
    Stage stage;
    stage.addFigures(static_cast<int>(state.range()));
    for (auto _ : state) {
        stage.step();
        // Goes no further than recording, so the difference from `FiguresUpdate` at the same count
        // is what preparing the picture costs.
        service<SceneRenderer>().record(*Camera::all().front());
    }
}
BENCHMARK(FiguresRecord)->Arg(300)->Arg(1200)->Unit(benchmark::kMillisecond);

} // namespace
