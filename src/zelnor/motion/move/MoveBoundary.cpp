/*
 * Keeps a position inside a rectangle or a circle by moving it onto the edge, and tells which side
 * of the rectangle it touches.
 */
#include "zelnor/motion/move/MoveBoundary.h"

namespace Zelnor {

void MoveBoundaryRect::check(Vec3& position) const {
    position.x = glm::clamp(position.x, m_rect.min.x, m_rect.max.x);
    position.z = glm::clamp(position.z, m_rect.min.y, m_rect.max.y);
}

// The edge itself counts as touched, so a position that check has just clamped still reports its
// side. At a corner x wins over z.
MoveBoundary::eCollision MoveBoundaryRect::isCollision(Vec3 position) const {
    if (position.x <= m_rect.min.x)
        return eCollision::LX;
    if (position.x >= m_rect.max.x)
        return eCollision::RX;
    if (position.z <= m_rect.min.y)
        return eCollision::BY;
    return position.z >= m_rect.max.y ? eCollision::TY : eCollision::None;
}

void MoveBoundaryCircle::check(Vec3& position) const {
    if (!isIn(position))
        position = m_center + normalized(position - m_center) * m_radius;
}

} // namespace Zelnor
