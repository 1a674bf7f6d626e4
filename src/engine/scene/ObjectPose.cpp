/*
 * Treats the local position, rotation and scale as the truth and derives world values from them
 * through the parents. The local setters store a value and mark the cached matrices of the whole
 * subtree stale; localToWorld() rebuilds them when next asked. The world setters convert into the
 * parent's space and then use the local ones.
 */
#include "engine/scene/Object.h"
#include "engine/scene/UiRect.h"

namespace Engine {

// A stale object's descendants are all stale, so marking stops at the first one.
void Object::markMoved() {
    if (std::exchange(m_isMatrixStale, true))
        return;
    for (const auto& child : m_children)
        if (child)
            child->markMoved();
}

void Object::setLocalPosition(Vec3 position) {
    posed();
    m_localPosition = position;
    markMoved();
    // The rect derives its anchored position from the new local one, so that a later place() does
    // not move the object back.
    if (m_rect)
        m_rect->followObject();
}

void Object::setLocalRotation(Quat rotation) {
    posed();
    m_localRotation = rotation;
    markMoved();
}

void Object::setLocalScale(Vec3 scale) {
    posed();
    m_localScale = scale;
    markMoved();
}

Vec3 Object::position() const {
    return parentPointer() ? m_parent->toWorld(localPosition()) : localPosition();
}

void Object::setPosition(Vec3 position) {
    setLocalPosition(parentPointer() ? m_parent->toLocal(position) : position);
}

Quat Object::rotation() const {
    return parentPointer() ? m_parent->rotation() * localRotation() : localRotation();
}

void Object::setRotation(Quat rotation) {
    setLocalRotation(parentPointer() ? glm::normalize(glm::conjugate(m_parent->rotation()) * rotation) : rotation);
}

Vec3 Object::worldScale() const {
    return parentPointer() ? m_parent->worldScale() * localScale() : localScale();
}

const Mat4& Object::localToWorld() const {
    if (m_isMatrixStale) {
        posed();
        const glm::mat3 turn = glm::mat3_cast(m_localRotation);
        const Mat4 local(Vec4(turn[0] * m_localScale.x, 0), Vec4(turn[1] * m_localScale.y, 0),
                         Vec4(turn[2] * m_localScale.z, 0), Vec4(m_localPosition, 1));
        // The parent's matrix is refreshed before this one counts as fresh, so no fresh matrix
        // sits below a stale one, which markMoved() relies on to stop early.
        m_localToWorld = parentPointer() ? m_parent->localToWorld() * local : local;
        m_isMatrixStale = false;
    }
    return m_localToWorld;
}

Vec3 Object::toLocal(Vec3 worldPoint) const {
    posed();
    const Vec3 inParent = parentPointer() ? m_parent->toLocal(worldPoint) : worldPoint;
    const Vec3 scaled = glm::conjugate(m_localRotation) * (inParent - m_localPosition);
    // On an axis scaled to 0 the division gives no usable number, so 0 is picked there: an offset
    // of 6 becomes 3 at scale 2, and 0 at scale 0.
    return glm::mix(scaled / m_localScale, Vec3(0), glm::equal(m_localScale, Vec3(0)));
}

} // namespace Engine
