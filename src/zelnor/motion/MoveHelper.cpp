#include "zelnor/motion/MoveHelper.h"

#include "engine/scene/Object.h"
#include "zelnor/system/SystemHelper.h"

namespace Zelnor::MoveHelper {

void getMoveDir(Vec3 start, Vec3 dest, eFixAxis fixAxis, Vec3& moveDir, float& moveLen) {
    Vec3 offset = dest - start;
    for (int axis = 0; axis < 3; ++axis)
        if (SystemHelper::isHasFlag(fixAxis, 1 << axis))
            offset[axis] = 0;
    moveLen = glm::length(offset);
    moveDir = normalized(offset);
}

void setForward(Object& object, Vec3 forward) {
    if (normalized(forward) != Vec3(0))
        object.setRotation(lookRotation(forward));
}

Vec3 turnToward(Vec3 from, Vec3 to, float t) {
    if (to == Vec3(0))
        return from;
    const Vec3 normal = glm::cross(from, to);
    const float angle = glm::degrees(std::atan2(glm::length(normal), glm::dot(from, to)));
    // Opposite directions span no plane: turn about the vector's own up.
    const Vec3 axis = normalized(normal) != Vec3(0) ? normal : lookRotation(from) * Vec3(0, 1, 0);
    return angleAxis(angle * std::clamp(t, 0.f, 1.f), axis) * from;
}

} // namespace Zelnor::MoveHelper
