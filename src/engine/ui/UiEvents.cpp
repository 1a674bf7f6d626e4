/*
 * Follows each touch that begins on the UI from press to release and tells the listeners found at
 * or above the object it hit. dispatch runs once through the touches, then the wheel: press opens
 * a gesture in m_gestures, move updates it and may turn it into a drag, release closes it. Press
 * and drag listeners are looked up separately, so a drag can pass from the pressed object to one
 * above it.
 */
#include "engine/ui/UiEvents.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollArea.h"

#include <algorithm>

namespace Engine {
namespace {

// An event that ends something must also reach those who were switched off since it began.
enum class Reach { Live, Existing };

// Liveness is checked just before each call, so a hook that switches off a later listener keeps a
// Live event from it. Destroyed components are skipped for either reach.
template <class Listener>
void send(const std::vector<Ref<Component>>& listeners, void (Listener::*hook)(const PointerEvent&),
          const PointerEvent& event, Reach reach) {
    for (const Ref<Component>& component : listeners)
        if (component && (component->isLive() || reach == Reach::Existing))
            component->guarded("a pointer event", [&] { (*component.as<Listener>().*hook)(event); });
}

bool isBeyondThreshold(const PointerEvent& event) {
    // On a screen twice the reference height the scale is 2, so the pointer must travel 20 pixels
    // instead of 10.
    const float scale = static_cast<float>(service<Screen>().size.y) / Canvas::referenceSize.y;
    return glm::distance(event.position, event.pressPosition) >= UiEvents::dragThreshold * scale;
}

constexpr auto anyListener = [](const auto&) { return true; };

} // namespace

// Climbs from the object to its ancestors and stops at the first one with an accepted live
// listener, taking all such listeners of that object. The result is empty if none is found up to
// the root.
template <class Listener, class Filter>
UiEvents::Target UiEvents::findTarget(Ref<Object> from, Filter accepts) {
    for (Target target{from}; target.object; target.object = target.object->parent()) {
        for (int i = 0; i < target.object->componentCount(); ++i) {
            const Ref<Component> component = target.object->component(i);
            if (const auto listener = component.as<Listener>(); listener && component->isLive() && accepts(*listener))
                target.listeners.push_back(component);
        }
        if (!target.listeners.empty())
            return target;
    }
    return {};
}

UiEvents::Target UiEvents::findPressTarget(Ref<Object> from) {
    return findTarget<PressListener>(from, anyListener);
}

void UiEvents::dispatch() {
    Canvas::fitAll();
    for (const Touch& touch : service<Input>().touches()) {
        if (touch.phase == Touch::Phase::Began) {
            press(touch);
            continue;
        }
        const auto gesture = std::ranges::find(m_gestures, touch.id, [](const Gesture& g) { return g.event.touchId; });
        // Touches that began off the UI have no gesture and are ignored until they end.
        if (gesture == m_gestures.end())
            continue;
        move(*gesture, touch.position);
        if (!touch.isHeld()) {
            // The gesture leaves the list before its hooks run, so isPressed no longer counts it
            // while they do.
            const Gesture ended = std::move(*gesture);
            m_gestures.erase(gesture);
            release(ended);
        }
    }
    turnWheel();
}

bool UiEvents::isPressed(const Object& object) const {
    return std::ranges::any_of(
        m_gestures, [&](const Gesture& gesture) { return gesture.isOver && gesture.pressed.object.get() == &object; });
}

// Searches again from the topmost hit instead of comparing objects directly, so a pointer over a
// child of the pressed object still counts as over it.
bool UiEvents::isOverPressed(const Gesture& gesture) {
    if (!gesture.pressed.object)
        return false;
    const auto hits = uiHitsAt(gesture.event.position);
    return !hits.empty() && findPressTarget(hits[0].object).object == gesture.pressed.object;
}

void UiEvents::press(const Touch& touch) {
    const auto hits = uiHitsAt(touch.position);
    if (hits.empty())
        return;
    const PointerEvent event{touch.id, touch.position, touch.position, {}, hits[0]};
    // Stored before any hook runs, so isPressed is already true inside onPointerDown.
    m_gestures.push_back({event, findPressTarget(event.hit.object)});
    // Every drag target on the way up hears of the touch, whether or not it would take a drag, and
    // before the press itself is announced.
    for (Target above = findTarget<DragListener>(event.hit.object, anyListener); above.object;
         above = findTarget<DragListener>(above.object->parent(), anyListener))
        send(above.listeners, &DragListener::onTouched, event, Reach::Live);
    send(m_gestures.back().pressed.listeners, &PressListener::onPointerDown, event, Reach::Live);
}

void UiEvents::move(Gesture& gesture, Vec2 position) {
    PointerEvent& event = gesture.event;
    // Until the drag starts, the delta counts from the press, so the first onDragMove includes the
    // distance spent reaching the threshold. At scale 1, a press at x 100 moved to 106 and then
    // 112 starts the drag with 12; a further move to 115 gives 3.
    event.delta = position - (gesture.hasPassedThreshold ? event.position : event.pressPosition);
    event.position = position;

    const bool wasOver = std::exchange(gesture.isOver, isOverPressed(gesture));
    if (wasOver && !gesture.isOver)
        send(gesture.pressed.listeners, &PressListener::onPointerExit, event, Reach::Existing);
    if (!gesture.hasPassedThreshold && isBeyondThreshold(event))
        beginDrag(gesture);
    if (event.delta != Vec2(0))
        send(gesture.dragged.listeners, &DragListener::onDragMove, event, Reach::Live);
}

void UiEvents::beginDrag(Gesture& gesture) {
    const PointerEvent& event = gesture.event;
    gesture.hasPassedThreshold = true;
    // The search starts at the object first hit, not at what now lies under the pointer. Objects
    // whose listeners all decline are passed over.
    gesture.dragged = findTarget<DragListener>(event.hit.object,
                                               [&](const DragListener& listener) { return listener.takesDrag(event); });
    send(gesture.dragged.listeners, &DragListener::onDragBegin, event, Reach::Live);
    // A drag taken by another object ends the press with onPointerUp and empties it, so no click
    // can follow. If the same object takes both, the press goes on.
    if (gesture.dragged.object && gesture.dragged.object != gesture.pressed.object)
        send(std::exchange(gesture.pressed, {}).listeners, &PressListener::onPointerUp, event, Reach::Existing);
}

void UiEvents::release(const Gesture& gesture) {
    send(gesture.pressed.listeners, &PressListener::onPointerUp, gesture.event, Reach::Existing);
    if (gesture.isOver)
        send(gesture.pressed.listeners, &PressListener::onPointerClick, gesture.event, Reach::Live);
    send(gesture.dragged.listeners, &DragListener::onDragEnd, gesture.event, Reach::Existing);
}

void UiEvents::turnWheel() {
    Input& input = service<Input>();
    const auto hits = input.wheel() != 0 ? uiHitsAt(input.pointerPosition()) : std::vector<UiHit>();
    if (hits.empty())
        return;
    const Target target = findTarget<ScrollArea>(hits[0].object, [](const ScrollArea& a) { return a.canScroll(); });
    for (const Ref<Component>& area : target.listeners)
        area.as<ScrollArea>()->turnWheel(input.wheel());
    // Reached whenever UI lies under the pointer, even if no area there can scroll.
    input.consumeWheel();
}

} // namespace Engine
