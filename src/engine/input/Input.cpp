/*
 * Queues input events and turns them into one steady picture per frame. beginFrame ages the
 * touches of the last frame, then applies events until one has to wait; that one and all behind it
 * stay queued, which keeps their order.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {
constexpr float pinchPerNotch = 60;
}

float Input::pinch() const {
    if (m_touches.size() < 2)
        return m_wheel * pinchPerNotch;
    const Touch& a = m_touches[0];
    const Touch& b = m_touches[1];
    // The spread now less the spread before this frame's movement: fingers 100 apart that end 130
    // apart give 30.
    return glm::distance(a.position, b.position) - glm::distance(a.position - a.delta, b.position - b.delta);
}

void Input::releaseAll() {
    // Queued events are dropped, then each known touch gets a release where it last was, which the
    // next beginFrame applies.
    m_events.clear();
    for (const Touch& touch : m_touches)
        release(touch.position, touch.id);
}

void Input::beginFrame() {
    // Ended touches go before new events are read, so a release shows for exactly one frame.
    std::erase_if(m_touches, [](const Touch& touch) { return !touch.isHeld(); });
    for (Touch& touch : m_touches)
        touch = {touch.id, Touch::Phase::Stationary, touch.position, {}};
    m_wheel = 0;
    m_isBackPressed = false;

    while (!m_events.empty() && apply(m_events.front()))
        m_events.pop_front();
    if (!m_touches.empty())
        m_pointerPosition = m_touches[0].position;
}

bool Input::apply(const Event& event) {
    switch (event.kind) {
    case Event::Kind::Wheel: m_wheel += event.value.y; return true;
    // A second press of back finds the flag already set and waits for the next frame.
    case Event::Kind::Back: return !std::exchange(m_isBackPressed, true);
    default: return applyToTouch(event);
    }
}

bool Input::applyToTouch(const Event& event) {
    const auto touch = std::ranges::find(m_touches, event.id, &Touch::id);
    if (touch == m_touches.end()) {
        if (event.kind == Event::Kind::Press)
            m_touches.push_back({event.id, Touch::Phase::Began, event.value, {}});
        else if (event.id == mouseId)
            m_pointerPosition = event.value;
        return true;
    }
    // A press and release queued together thus show as Began in one frame and Ended in the next.
    if (touch->phase == Touch::Phase::Began || touch->phase == Touch::Phase::Ended)
        return false;

    // Adds up, so several moves in one frame give their total.
    touch->delta += event.value - std::exchange(touch->position, event.value);
    if (event.kind == Event::Kind::Release)
        touch->phase = Touch::Phase::Ended;
    else if (touch->delta != Vec2(0))
        touch->phase = Touch::Phase::Moved;
    return true;
}

} // namespace Engine
