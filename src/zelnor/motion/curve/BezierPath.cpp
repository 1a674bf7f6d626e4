/*
 * Turns a curve spanned by three objects into points and directions. The objects' positions are
 * read anew at each call, so the curve follows them as they move. Directions come from the
 * difference between two nearby points rather than from a derivative.
 */
#include "zelnor/motion/curve/BezierPath.h"

#include "zelnor/value/MathHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(BezierPath);

void BezierPath::describe(Fields<BezierPath>& f) {
    f("m_start", &BezierPath::m_start)("m_end", &BezierPath::m_end)("m_center", &BezierPath::m_center);
    f("m_length", &BezierPath::m_length);
}

Vec3 BezierPath::getPosition(float t, Vec3 start, Vec3 center, Vec3 end) {
    return MathHelper::bezierCurve(t, start, center, end);
}

void BezierPath::getForward(float pathLength, Vec3& position, Vec3& forward) const {
    const Vec3 next = getPosition(pathLength / m_length);
    // The direction needs the caller's old position, so it is taken before that is overwritten.
    forward = MathHelper::getDir(position, next);
    position = next;
}

void BezierPath::getBackward(float pathLength, Vec3& position, Vec3& backward) const {
    getForward(pathLength, position, backward);
    backward = -backward;
}

Vec3 BezierPath::getForward(float t, float offset_t2) const {
    return getForwardAtCustomStartPosition(t, startPosition(), offset_t2);
}

Vec3 BezierPath::getForwardAtCustomStartPosition(float t, Vec3 startPosition, float offset_t2) const {
    const auto at = [&](float where) { return getPosition(where, startPosition, centerPosition(), endPosition()); };
    t = std::min(t, 1.f);
    // At the start there is no curve behind to measure, so it looks ahead instead.
    return t <= 0 ? MathHelper::getDir(at(t), at(offset_t2)) : MathHelper::getDir(at(t - offset_t2), at(t));
}

Vec3 BezierPath::getBackward(float t, float offset_t2) const {
    return t >= 1 ? MathHelper::getDir(getPosition(1), getPosition(1 - offset_t2))
                  : MathHelper::getDir(getPosition(t + offset_t2), getPosition(t));
}

} // namespace Zelnor
