#pragma once

#include "zelnor/value/MathHelper.h"

namespace Zelnor::MoveHelper {

// Bits: the axes along which nothing moves.
enum class eFixAxis { None = 0, X = 1, Y = 2, Z = 4, All = 2147483647 };

constexpr eFixAxis operator|(eFixAxis a, eFixAxis b) {
    return static_cast<eFixAxis>(static_cast<int>(a) | static_cast<int>(b));
}

void getMoveDir(Vec3 start, Vec3 dest, eFixAxis fixAxis, Vec3& moveDir, float& moveLen);
// Points the object's forward axis; a zero vector leaves it as it is.
void setForward(Object& object, Vec3 forward);
// Turns a unit vector by the fraction `t` of its angle to another, or not at all toward zero.
Vec3 turnToward(Vec3 from, Vec3 to, float t);

} // namespace Zelnor::MoveHelper
