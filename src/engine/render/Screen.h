#pragma once

#include "engine/core/Math.h"

namespace Engine {

// The size of what the player sees, whether or not there is a window: service<Screen>(). Screen positions are pixels
// from the bottom left.
struct Screen {
    IVec2 size{1280, 800};

    float aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }
};

} // namespace Engine
