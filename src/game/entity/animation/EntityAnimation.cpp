#include "game/entity/animation/EntityAnimation.h"

namespace Game {

void EntityAnimation::Dispose() {
    m_events.clear();
    Disposable::Dispose();
}

void EntityAnimation::initialize() {
    m_events.clear();
    // A pooled animator has lost its state, even if it was put away idle.
    setNoneMotion();
    setMotion(eEntityMotion::Idle, true);
}

void EntityAnimation::setEvent(eEntityMotionEvent motionEvent, std::function<void()> callback) {
    m_events.insert(enumName(motionEvent), std::move(callback));
}

void EntityAnimation::callEventFunc(const std::string& eventKey) const {
    if (const auto* found = m_events.find(eventKey)) {
        // A copy, as it may dispose this model.
        const std::function<void()> callback = *found;
        callback();
    }
}

} // namespace Game
