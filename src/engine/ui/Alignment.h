#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace Engine {

NAMED_ENUM(eAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

// How much of the spare room lies to the left of what is aligned, and how much above it.
inline Vec2 shareBefore(eAlign align) {
    return Vec2(toInt(align) % 3, toInt(align) / 3) * 0.5f;
}

} // namespace Engine
