#pragma once

#include "engine/core/Math.h"

namespace Zelnor {
using namespace Engine;

// The area that a mover keeps to.
class MoveBoundary {
public:
    // The side that is touched: left, right, bottom or top.
    enum class eCollision { None, LX, RX, BY, TY };

    virtual ~MoveBoundary() = default;

    // Moves a position that is outside onto the edge.
    virtual void check(Vec3& /*position*/) const {}
    virtual bool isIn(Vec3 /*position*/) const { return false; }
    virtual eCollision isCollision(Vec3 /*position*/) const { return eCollision::None; }
};

// Lies in the x/z plane: the rectangle's y bounds a position's z.
class MoveBoundaryRect : public MoveBoundary {
public:
    explicit MoveBoundaryRect(Rect rect) : m_rect(rect) {}

    const Rect& rect() const { return m_rect; }
    void check(Vec3& position) const override;
    bool isIn(Vec3 position) const override { return m_rect.contains({position.x, position.z}); }
    eCollision isCollision(Vec3 position) const override;

private:
    Rect m_rect;
};

class MoveBoundaryCircle : public MoveBoundary {
public:
    MoveBoundaryCircle(Vec3 center, float radius) : m_center(center), m_radius(radius) {}

    void check(Vec3& position) const override;
    bool isIn(Vec3 position) const override { return glm::distance(position, m_center) <= m_radius; }

private:
    Vec3 m_center;
    float m_radius;
};

} // namespace Zelnor
