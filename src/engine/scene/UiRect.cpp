/*
 * Lays out a rectangle within its parent's. The anchors pick an area of the parent, and the pivot,
 * anchored position and size delta turn that into the object's local position and the rect's size.
 * The setters end in place(), which passes a change on to child rects, while followObject() works
 * backwards from a position set on the object.
 */
#include "engine/scene/UiRect.h"

namespace Engine {

void UiRect::setAnchors(Vec2 min, Vec2 max) {
    m_anchors = {min, max};
    place();
}

void UiRect::setPivot(Vec2 pivot) {
    m_pivot = pivot;
    place();
}

void UiRect::setAnchoredPosition(Vec2 position) {
    m_anchoredPosition = position;
    place();
}

void UiRect::setSizeDelta(Vec2 sizeDelta) {
    m_sizeDelta = sizeDelta;
    place();
}

void UiRect::setOffsets(Vec2 min, Vec2 max) {
    m_sizeDelta = max - min;
    // Uses the size just set: offsets of 10 and -20 give a size delta of -30 and, with a pivot of
    // 0.5, an anchored position of -5.
    m_anchoredPosition = min + m_sizeDelta * m_pivot;
    place();
}

void UiRect::stretchOverParent() {
    m_anchors = {{0, 0}, {1, 1}};
    setOffsets({0, 0}, {0, 0});
}

Rect UiRect::worldBounds() const {
    const Rect local = bounds();
    const Vec2 first = m_object->toWorld({local.min, 0});
    Rect world{first, first};
    // A turned object can have its extremes at any corner, so all four are taken.
    for (const Vec2& corner : {Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 point = m_object->toWorld({local.at(corner), 0});
        world = {glm::min(world.min, point), glm::max(world.max, point)};
    }
    return world;
}

Rect UiRect::anchorArea() const {
    const Object* parent = m_object->m_parent;
    const Rect whole = parent && parent->m_rect ? parent->m_rect->bounds() : Rect{};
    return {whole.at(m_anchors.min), whole.at(m_anchors.max)};
}

void UiRect::place() {
    const Rect area = anchorArea();
    const Vec3 position(area.at(m_pivot) + m_anchoredPosition, m_object->m_localPosition.z);
    // The position is written directly, since setLocalPosition() would call back into
    // followObject().
    if (position != std::exchange(m_object->m_localPosition, position))
        m_object->markMoved();

    m_size = area.size() + m_sizeDelta;
    // Child rects depend only on these bounds, so the walk down stops where they are unchanged.
    if (bounds() == std::exchange(m_placedBounds, bounds()))
        return;
    for (const auto& child : m_object->m_children)
        if (child && child->m_rect)
            child->m_rect->place();
}

void UiRect::followObject() {
    // The inverse of place(): a local 70 with the pivot point of the area at 50 gives 20.
    m_anchoredPosition = Vec2(m_object->m_localPosition) - anchorArea().at(m_pivot);
}

} // namespace Engine
