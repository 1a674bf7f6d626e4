/*
 * Starts one routine for each item and one more that polls until all have arrived. An item waits
 * out its delay, asks for an object and is flown by a mover, with its state in a Flight shared by
 * the routine and the callbacks. A finished move, a lost item and a missing start or destination
 * all end in arrive(), which counts a flight once. The routines hold the event by shared pointer,
 * which keeps it alive while they run.
 */
#include "zelnor/ui/motion/UIGetItemEvent.h"

#include "engine/core/Random.h"
#include "engine/scene/UiRect.h"
#include "zelnor/common/Callback.h"

namespace Zelnor {

constexpr float pollInterval = 0.1f;

struct UIGetItemEvent::Flight {
    Vec3 start{0};
    Vec3 dest{0};
    // Unset for an item that keeps its size.
    std::optional<Vec2> destSize;
    Vec2 ownSize{0};
    Ref<PoolObject> item;
    bool isLaunched = false;
    bool hasArrived = false;
};

void UIGetItemEvent::run() {
    CoroutineHelper::instance()->startRoutine(coRuns(shared_from_this()));
}

float UIGetItemEvent::getRunDelay() const {
    return service<Random>().range(m_runDelay.x, m_runDelay.y);
}

Routine UIGetItemEvent::coWait(float seconds) const {
    if (isUnscaledTime)
        co_await waitRealSeconds(seconds);
    else
        co_await waitSeconds(seconds);
}

Routine UIGetItemEvent::coRuns(std::shared_ptr<UIGetItemEvent> self) {
    for (int i = 0; i < self->m_eventCount; ++i)
        CoroutineHelper::instance()->startRoutine(coRun(self));
    // With no events to wait for, the complete callback runs at once; otherwise it may come up to
    // one poll interval after the last arrival.
    while (self->m_completeEventCount < self->m_eventCount)
        co_await self->coWait(pollInterval);
    callIfSet(self->m_completeCallback);
}

Routine UIGetItemEvent::coRun(std::shared_ptr<UIGetItemEvent> self) {
    const auto flight = std::make_shared<Flight>();
    const Ref<Object> start = self->m_startObject;
    const Ref<Object> dest = self->m_destObject;
    if (start && dest) {
        // Both places are read before the delay, so the flight is unaffected if either object
        // moves or goes away meanwhile.
        flight->start = start->position();
        flight->dest = dest->position();
        // The destination's size as scaled: 80 wide at scale 0.5 gives 40.
        if (start->hasRect())
            flight->destSize = (dest->hasRect() ? dest->rect().size() : Vec2(0)) * Vec2(dest->localScale());

        co_await self->coWait(self->getRunDelay());
        callIfSet(self->m_runDelayCallback);
        self->createEventObject([self, flight](Ref<PoolObject> item) { self->launch(flight, item); });
        // A mover says nothing when its object is destroyed.
        while (!flight->isLaunched || flight->item)
            co_await nextFrame();
    }
    // Needed for flights that never reached the mover's arrival; for the others arrive() has
    // already run and returns at once.
    self->arrive(*flight);
}

void UIGetItemEvent::launch(const std::shared_ptr<Flight>& flight, Ref<PoolObject> item) {
    // Set for a null item too, or the wait in coRun would never end.
    flight->isLaunched = true;
    flight->item = item;
    if (!item)
        return;
    // An item without a rect drops destSize, which keeps the move callback and arrive() from
    // touching its size.
    if (item->object().hasRect())
        flight->ownSize = item->object().rect().size();
    else
        flight->destSize.reset();

    const std::shared_ptr<BaseMove> mover = createMover();
    mover->setMoveObject(item->object());
    mover->setStartPosition(flight->start);
    mover->setDestPosition(flight->dest);
    // Halfway, an item 100 wide bound for 40 is 70 wide.
    mover->setMoveCallback([flight](float t, Vec3) {
        if (flight->destSize && flight->item)
            flight->item->object().rect().setSize(
                glm::mix(flight->ownSize, *flight->destSize, std::clamp(t, 0.f, 1.f)));
    });
    mover->setArriveCallback([self = shared_from_this(), flight] { self->arrive(*flight); });
    mover->move();
}

void UIGetItemEvent::arrive(Flight& flight) {
    if (std::exchange(flight.hasArrived, true))
        return;
    ++m_completeEventCount;
    // Emptying flight.item also ends the wait in coRun.
    if (const Ref<PoolObject> item = std::exchange(flight.item, {})) {
        // The object goes back to a pool, so it gets its own size back first, or its next use
        // would start with the size it had on arrival.
        if (flight.destSize)
            item->object().rect().setSize(flight.ownSize);
        item->Dispose();
    }
    callIfSet(m_oneEventEndCallback, m_completeEventCount);
}

} // namespace Zelnor
