#pragma once

#include "engine/scene/Handler.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Pointer.h"

namespace Engine {

// Moves its content within the content's parent, the viewport, by drag and wheel. It runs on unscaled time.
class ScrollArea : public Component, public DragListener {
public:
    static void describe(Fields<ScrollArea>& f);

    UiRect& viewport() const { return content->parent()->rect(); }
    // Whether the content is larger than the viewport along an axis that scrolls.
    bool canScroll() const;
    bool isDragged() const { return m_draggingTouch.has_value(); }

    // (0, 0) shows the bottom left of the content and (1, 1) its top right; a content that fits reads as (0, 1).
    Vec2 normalizedPosition() const;
    // These lay the content out first, and stop its movement.
    void setHorizontalPosition(float normalized) { setNormalized(0, normalized); }
    void setVerticalPosition(float normalized) { setNormalized(1, normalized); }
    void stopMovement() { velocity = m_wheelDistance = {}; }
    void turnWheel(float notches);

    Ref<Object> content;
    bool isHorizontal = false;
    bool isVertical = true;
    bool hasInertia = true;
    // Whether it can be pulled past its ends, to spring back.
    bool isElastic = true;
    // UI units a notch.
    float wheelStep = 120;
    // Of the content, in UI units a second.
    Vec2 velocity{0};
    // Late in a frame in which the normalized position has changed, whoever changed it.
    Handler onChange;
    Signal<Vec2> changed;

private:
    void validate() override;
    void onDisabled() override;
    void onLateFrame() override;
    void onTouched(const PointerEvent&) override { stopMovement(); }
    bool takesDrag(const PointerEvent& event) const override;
    void onDragBegin(const PointerEvent& event) override;
    void onDragMove(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;

    Vec2 axes() const { return {isHorizontal, isVertical}; }
    Vec2 position() const { return content->localPosition(); }
    void setPosition(Vec2 position);
    // The positions at which the content may rest.
    Rect range() const;
    void setNormalized(int axis, float normalized);
    float coast(int axis, const Rect& range, float dt);

    std::optional<int> m_draggingTouch;
    // What the drag has moved in this frame.
    Vec2 m_dragDistance{0};
    // What the wheel has yet to move.
    Vec2 m_wheelDistance{0};
    std::optional<Vec2> m_reported;
};

} // namespace Engine
