#pragma once

#include "engine/scene/Object.h"

namespace Zelnor {
using namespace Engine;

// A quadratic curve between two objects that bends toward a third. `t` runs from 0 to 1.
class BezierPath : public Component {
public:
    static void describe(Fields<BezierPath>& f);

    void setStart(Ref<Object> start) { m_start = start; }
    void setEnd(Ref<Object> end) { m_end = end; }
    Vec3 startPosition() const { return m_start->position(); }
    Vec3 centerPosition() const { return m_center->position(); }
    Vec3 endPosition() const { return m_end->position(); }

    Vec3 getPosition(float t) const { return getPosition(t, startPosition(), centerPosition(), endPosition()); }
    static Vec3 getPosition(float t, Vec3 start, Vec3 center, Vec3 end);

    // Moves `position` to that distance along the path, and gives the direction of that step or its opposite.
    void getForward(float pathLength, Vec3& position, Vec3& forward) const;
    void getBackward(float pathLength, Vec3& position, Vec3& backward) const;

    // The direction at `t`, measured over a stretch of `offset_t2`.
    Vec3 getForward(float t, float offset_t2) const;
    Vec3 getForwardAtCustomStartPosition(float t, Vec3 startPosition, float offset_t2) const;
    Vec3 getBackward(float t, float offset_t2) const;

private:
    Ref<Object> m_start;
    Ref<Object> m_end;
    Ref<Object> m_center;
    // The distance that counts as the whole path.
    float m_length = 1;
};

} // namespace Zelnor
