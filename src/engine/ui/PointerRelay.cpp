/*
 * Passes a pointer event first to the handler for its kind and then to that kind's subscribers.
 */
#include "engine/ui/PointerRelay.h"

#include <algorithm>
#include <span>

namespace Engine {

REGISTER_COMPONENT(PointerRelay);

void PointerRelay::describe(Fields<PointerRelay>& f) {
    f("onDown", &PointerRelay::m_onDown)("onUp", &PointerRelay::m_onUp)("onExit", &PointerRelay::m_onExit);
    f("onClick", &PointerRelay::m_onClick)("onDragBegin", &PointerRelay::m_onDragBegin);
    f("onDragMove", &PointerRelay::m_onDragMove)("onDragEnd", &PointerRelay::m_onDragEnd);
}

bool PointerRelay::takesDrag(const PointerEvent&) const {
    // The drag kinds come last in the enum, so the signals from DragBegin on are those of drags.
    return m_onDragBegin || m_onDragMove || m_onDragEnd ||
           std::ranges::any_of(std::span(m_signals).subspan(toInt(ePointerEvent::DragBegin)),
                               [](const auto& signal) { return signal.hasListeners(); });
}

void PointerRelay::relay(ePointerEvent kind, const Handler& handler, const PointerEvent& event) {
    // Stored before the handler runs, which can reach it only through event().
    m_event = event;
    handler();
    m_signals.at(toInt(kind)).emit(event);
}

} // namespace Engine
