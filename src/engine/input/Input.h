#pragma once

#include "engine/core/Math.h"

#include <deque>
#include <vector>

namespace Engine {

// A finger on the screen, or the mouse while its left button is down.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position;
    // Since the last frame.
    Vec2 delta;

    bool isHeld() const { return phase != Phase::Ended; }
};

// What the player does in this frame, in screen positions: service<Input>().
class Input {
public:
    static constexpr int mouseId = 0;

    // In the order they began. One that ends is listed for that frame still.
    const std::vector<Touch>& touches() const { return m_touches; }
    // Where the mouse or the first finger is, or last was.
    Vec2 pointerPosition() const { return m_pointerPosition; }
    // Of the first touch. In the frame it is released it is not held.
    bool isPointerPressed() const { return !m_touches.empty() && m_touches[0].phase == Touch::Phase::Began; }
    bool isPointerHeld() const { return !m_touches.empty() && m_touches[0].isHeld(); }
    bool isPointerReleased() const { return !m_touches.empty() && !m_touches[0].isHeld(); }
    bool isBackPressed() const { return m_isBackPressed; }

    // Notches away from the player.
    float wheel() const { return m_wheel; }
    // For whatever scrolls by it, so that it does not pinch as well.
    void consumeWheel() { m_wheel = 0; }
    // By how many pixels two fingers have spread in this frame; the wheel stands in for them.
    float pinch() const;

    // Events, from the window or a playtest. They take effect in order from the next frame on, and a touch begins or
    // ends at most once in a frame, so that the quickest tap is still seen.
    void press(Vec2 position, int id = mouseId) { m_events.push_back({Event::Kind::Press, id, position}); }
    void move(Vec2 position, int id = mouseId) { m_events.push_back({Event::Kind::Move, id, position}); }
    void release(Vec2 position, int id = mouseId) { m_events.push_back({Event::Kind::Release, id, position}); }
    void turnWheel(float notches) { m_events.push_back({Event::Kind::Wheel, mouseId, {0, notches}}); }
    void pressBack() { m_events.push_back({Event::Kind::Back, mouseId, {}}); }
    // For when the window loses the pointer and no release may ever come.
    void releaseAll();

    void beginFrame();

private:
    struct Event {
        enum class Kind { Press, Move, Release, Wheel, Back };
        Kind kind;
        int id;
        Vec2 value;
    };

    // False when the event has to wait for the next frame.
    bool apply(const Event& event);
    bool applyToTouch(const Event& event);

    std::deque<Event> m_events;
    std::vector<Touch> m_touches;
    Vec2 m_pointerPosition;
    float m_wheel = 0;
    bool m_isBackPressed = false;
};

} // namespace Engine
