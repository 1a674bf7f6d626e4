#pragma once

#include "engine/scene/Handler.h"
#include "engine/ui/Pointer.h"

namespace Engine {

NAMED_ENUM(ePointerEvent, Down, Up, Exit, Click, DragBegin, DragMove, DragEnd);

// Hands its object's pointer events to handlers and subscribers. It takes drags only while someone listens for them,
// so a list around it still scrolls.
class PointerRelay : public Component, public PressListener, public DragListener {
public:
    static void describe(Fields<PointerRelay>& f);

    Subscription subscribe(ePointerEvent kind, std::function<void(const PointerEvent&)> listener) {
        return m_signals.at(toInt(kind)).subscribe(std::move(listener));
    }
    // The one being relayed, for handlers, which are given no argument.
    const PointerEvent& event() const { return m_event; }

private:
    void onPointerDown(const PointerEvent& event) override { relay(ePointerEvent::Down, m_onDown, event); }
    void onPointerUp(const PointerEvent& event) override { relay(ePointerEvent::Up, m_onUp, event); }
    void onPointerExit(const PointerEvent& event) override { relay(ePointerEvent::Exit, m_onExit, event); }
    void onPointerClick(const PointerEvent& event) override { relay(ePointerEvent::Click, m_onClick, event); }
    bool takesDrag(const PointerEvent&) const override;
    void onDragBegin(const PointerEvent& event) override { relay(ePointerEvent::DragBegin, m_onDragBegin, event); }
    void onDragMove(const PointerEvent& event) override { relay(ePointerEvent::DragMove, m_onDragMove, event); }
    void onDragEnd(const PointerEvent& event) override { relay(ePointerEvent::DragEnd, m_onDragEnd, event); }

    void relay(ePointerEvent kind, const Handler& handler, const PointerEvent& event);

    Handler m_onDown;
    Handler m_onUp;
    Handler m_onExit;
    Handler m_onClick;
    Handler m_onDragBegin;
    Handler m_onDragMove;
    Handler m_onDragEnd;
    std::array<Signal<const PointerEvent&>, toInt(ePointerEvent::DragEnd) + 1> m_signals;
    PointerEvent m_event;
};

} // namespace Engine
