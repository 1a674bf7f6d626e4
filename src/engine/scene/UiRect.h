#pragma once

#include "engine/scene/Object.h"

namespace Engine {

// A UI object's rectangle, hung from two anchors that are fractions of its parent's rectangle. Always up to date: a
// change moves and resizes the rects below it at once. Made from the pool, beside its object.
class UiRect : public Pooled {
public:
    explicit UiRect(Object& object) : m_object(&object) {}
    UiRect(Object& object, const UiRect& original) : UiRect(original) { m_object = &object; }

    Object& object() const { return *m_object; }

    Vec2 anchorMin() const { return m_anchors.min; }
    Vec2 anchorMax() const { return m_anchors.max; }
    void setAnchors(Vec2 min, Vec2 max);
    // The fraction of the rect at which the object's origin lies.
    Vec2 pivot() const { return m_pivot; }
    void setPivot(Vec2 pivot);
    // The pivot's offset from the anchors.
    Vec2 anchoredPosition() const { return m_anchoredPosition; }
    void setAnchoredPosition(Vec2 position);
    // The size beyond the anchors' span: the whole size when they coincide.
    Vec2 sizeDelta() const { return m_sizeDelta; }
    void setSizeDelta(Vec2 sizeDelta);
    Vec2 size() const { return m_size; }
    void setSize(Vec2 size) { setSizeDelta(size - anchorArea().size()); }
    // The corners' offsets from their anchors.
    Vec2 offsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
    Vec2 offsetMax() const { return offsetMin() + m_sizeDelta; }
    void setOffsets(Vec2 min, Vec2 max);
    void stretchOverParent();

    // In the object's own space.
    Rect bounds() const { return {-m_size * m_pivot, m_size * (1.f - m_pivot)}; }
    // The upright box around it in the world.
    Rect worldBounds() const;

private:
    friend class Object;
    UiRect(const UiRect&) = default;

    Rect anchorArea() const;
    // Sets the object's position and the size from the anchors.
    void place();
    // Sets the anchored position from the object's.
    void followObject();

    Object* m_object;
    Rect m_anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    Vec2 m_pivot{0.5f};
    Vec2 m_anchoredPosition{0};
    Vec2 m_sizeDelta{100};
    Vec2 m_size{0};
    // The bounds within which the children were last placed.
    Rect m_placedBounds;
};

} // namespace Engine
