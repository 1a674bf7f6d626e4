/*
 * Moves a content rect by drag, wheel, inertia and spring. Drag events move it at once and add up
 * the distance, which onLateFrame turns into a velocity; in frames without a drag, coast moves the
 * scrolling axes instead. Wheel turns only add to a pending distance that coast uses up over the
 * following frames. The limits come from range, and a changed normalized position is reported at
 * most once a frame, after the movement.
 */
#include "engine/ui/ScrollArea.h"

#include "engine/core/Clock.h"
#include "engine/ui/Layout.h"

#include <algorithm>

namespace Engine {
namespace {

// The share of a pull past the end that the content follows.
constexpr float give = 0.4f;
constexpr float springTime = 0.1f;
// Rates of exponential decay, a second.
constexpr float friction = 2.5f;
constexpr float wheelRate = 18;
constexpr float velocityRate = 20;
// Below these it is at rest.
constexpr float leastSpeed = 5;
constexpr float leastDistance = 0.1f;

float decayedShare(float rate, float dt) {
    // Exponential, so that two short frames cover the same share as one of their joint length; a
    // rate of 18 over 1/60 second gives about 0.26.
    return 1 - std::exp(-rate * dt);
}

// Scales how far a position lies outside the range.
Vec2 scaleExcess(Vec2 position, const Rect& range, float factor) {
    const Vec2 inside = glm::clamp(position, range.min, range.max);
    return inside + (position - inside) * factor;
}

} // namespace

REGISTER_COMPONENT(ScrollArea);

void ScrollArea::describe(Fields<ScrollArea>& f) {
    f("content", &ScrollArea::content)("isHorizontal", &ScrollArea::isHorizontal);
    f("isVertical", &ScrollArea::isVertical)("hasInertia", &ScrollArea::hasInertia);
    f("isElastic", &ScrollArea::isElastic)("wheelStep", &ScrollArea::wheelStep)("onChange", &ScrollArea::onChange);
}

void ScrollArea::validate() {
    if (!content || !content->hasRect() || !content->parent() || !content->parent()->hasRect())
        fail("a ScrollArea needs a content with a rect, inside a viewport with a rect");
}

void ScrollArea::onDisabled() {
    m_draggingTouch.reset();
    stopMovement();
}

void ScrollArea::setPosition(Vec2 position) {
    if (position != this->position())
        content->setLocalPosition({position, content->localPosition().z});
}

// A content smaller than the viewport rests where its pivot says.
Rect ScrollArea::range() const {
    const UiRect& rect = content->rect();
    const Vec2 size = rect.size() * Vec2(content->localScale());
    const Vec2 spare = viewport().size() - size;
    // In a viewport from 0 to 100, a content of 300 with a pivot of 1 may lie from 100, where the
    // top edges meet, to 300, where the bottom edges do. A content of 60 has the single position
    // 100.
    const Vec2 highest = viewport().bounds().min + (size + glm::max(spare, 0.f)) * rect.pivot();
    return {highest + glm::min(spare, 0.f), highest};
}

bool ScrollArea::canScroll() const {
    return content && glm::length(range().size() * axes()) > leastDistance;
}

Vec2 ScrollArea::normalizedPosition() const {
    const Rect limits = range();
    // With a boolean choice mix picks a side for each axis instead of blending, so the quotient of
    // an empty range does not get through.
    return glm::mix(Vec2(0, 1), (limits.max - position()) / limits.size(),
                    glm::greaterThan(limits.size(), Vec2(leastDistance)));
}

void ScrollArea::setNormalized(int axis, float normalized) {
    layOutNow(*content);
    Vec2 wanted = position();
    // The position falls as the normalized value rises: in a range from 100 to 300, 0.25 means
    // 250.
    wanted[axis] = range().at(Vec2(1 - normalized))[axis];
    setPosition(wanted);
    velocity[axis] = m_wheelDistance[axis] = 0;
}

void ScrollArea::turnWheel(float notches) {
    velocity = {};
    m_wheelDistance += (isVertical ? Vec2(0, -1) : Vec2(1, 0)) * (notches * wheelStep);
}

bool ScrollArea::takesDrag(const PointerEvent& event) const {
    const Vec2 moved = glm::abs(event.position - event.pressPosition);
    const bool isAlong = moved.x > moved.y ? isHorizontal : isVertical;
    const Ref<Object> parent = object().parent();
    // A drag across the scrolling direction is left to an outer ScrollArea, but is taken when
    // there is none.
    return content && (isAlong || !parent || !parent->getInParents<ScrollArea>());
}

void ScrollArea::onDragBegin(const PointerEvent& event) {
    // The first touch keeps the drag; moves and ends of other touches are ignored meanwhile.
    if (!isDragged())
        m_draggingTouch = event.touchId;
}

void ScrollArea::onDragMove(const PointerEvent& event) {
    if (m_draggingTouch != event.touchId || !content)
        return;
    const auto from = event.toLocal(viewport().object(), event.position - event.delta);
    const auto to = event.toLocal(viewport().object(), event.position);
    if (!from || !to)
        return;
    const Rect limits = range();
    // Past an end the position is first turned back into the full pull, then moved and damped
    // again: 20 past the end stands for a pull of 50, 10 more make 60, and the content lies at 24.
    const Vec2 pulled = scaleExcess(position(), limits, 1 / give) + *to - *from;
    const Vec2 distance = (scaleExcess(pulled, limits, isElastic ? give : 0) - position()) * axes();
    setPosition(position() + distance);
    m_dragDistance += distance;
}

void ScrollArea::onDragEnd(const PointerEvent& event) {
    if (m_draggingTouch == event.touchId)
        m_draggingTouch.reset();
}

void ScrollArea::onLateFrame() {
    const float dt = service<Clock>().unscaledDeltaTime();
    if (!content || dt <= 0)
        return;
    // A distance left over from a touch that ended within this frame still counts towards the
    // velocity.
    if (const Vec2 dragged = std::exchange(m_dragDistance, {}); isDragged() || dragged != Vec2(0)) {
        velocity = hasInertia ? glm::mix(velocity, dragged / dt, decayedShare(velocityRate, dt)) : Vec2(0);
    } else {
        const Rect limits = range();
        setPosition({isHorizontal ? coast(0, limits, dt) : position().x, //
                     isVertical ? coast(1, limits, dt) : position().y});
    }

    const Vec2 now = normalizedPosition();
    // The first time there is nothing to compare with, so the position is only stored and nobody
    // is told.
    if (glm::distance(now, m_reported.value_or(now)) > 1e-5f) {
        m_reported = now;
        onChange();
        changed.emit(now);
    } else if (!m_reported) {
        m_reported = now;
    }
}

// One frame of free movement along an axis; answers the new position.
float ScrollArea::coast(int axis, const Rect& range, float dt) {
    const auto limited = [&](float at) { return std::clamp(at, range.min[axis], range.max[axis]); };
    const float at = position()[axis];
    float& speed = velocity[axis];
    float& wheel = m_wheelDistance[axis];

    // The spring comes first and drops what the wheel had pending, which would otherwise pull
    // against it.
    if (isElastic && std::abs(at - limited(at)) > leastDistance) {
        wheel = 0;
        return smoothDamp(at, limited(at), speed, springTime, dt);
    }
    if (wheel != 0) {
        const float goal = limited(at + wheel);
        const float next = std::abs(wheel) < 1 ? goal : glm::mix(at, goal, decayedShare(wheelRate, dt));
        // Only the way to the limited goal stays pending, so turns beyond the end are not saved
        // up: at 250 with an end at 300, a wheel distance of 120 leaves 50 less this frame's step.
        wheel = goal - next;
        return next;
    }
    speed *= 1 - decayedShare(friction, dt);
    // Slightly outside the range, too little for the spring, the speed is cleared and the position
    // below snaps to the limit.
    if (std::abs(speed) < leastSpeed || at != limited(at))
        speed = 0;
    const float next = limited(at) + speed * dt;
    // An elastic content may run past its end here, and the spring brings it back from the next
    // frame on.
    if (isElastic || next == limited(next))
        return next;
    speed = 0;
    return limited(next);
}

} // namespace Engine
