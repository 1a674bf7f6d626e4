#pragma once

#include "engine/input/Input.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/UiRect.h"
#include "support/EngineTest.h"

namespace Testing {

// A blue screen of the reference size with a canvas, on which one UI unit is one pixel.
class UiTest : public EngineTest {
protected:
    static constexpr Vec2 centre{640, 400};

    Ref<Object> show(std::string xml) { return make(std::move(xml), m_canvas); }
    Object& named(std::string_view name) { return m_canvas->resolveBelow(name); }

    // Positions count from the centre of the screen.
    void press(Vec2 at, int touch = 0) {
        service<Input>().press(centre + at, touch);
        step();
    }
    void move(Vec2 to, int touch = 0) {
        service<Input>().move(centre + to, touch);
        step();
    }
    void release(Vec2 at, int touch = 0) {
        service<Input>().release(centre + at, touch);
        step();
    }
    void tap(Vec2 at) {
        press(at);
        release(at);
    }
    static std::string colorAt(IVec2 at) {
        return service<SceneRenderer>().capture().at(640 + at.x, 400 - at.y).toString().substr(0, 7);
    }

    Ref<Object> m_camera = make(R"(<Object tag="MainCamera" pos="3 2 -10"><Camera background="#0000ff"/></Object>)");
    Ref<Object> m_canvas = make("<Object><Canvas/></Object>");
};

MATCHER_P2(IsAbout, x, y, "") {
    *result_listener << "it is " << arg.x << ", " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.11f;
}

} // namespace Testing
