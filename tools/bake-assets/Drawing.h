#pragma once

#include "Canvas.h"

#include <array>

namespace Bake {

// One sprite as drawn from its source. Measures are in pixels from the picture's top left corner.
struct Drawing {
    std::string name;
    Canvas picture;
    double pivotX = 0, pivotY = 0;
    // Left, top, right, bottom.
    std::array<double, 4> border{};
    // Pixels per SVG unit.
    double density = 0;
};

// The sprites of SVG files, named by their paths from `folder`.
std::vector<Drawing> drawSprites(const Paths& files, const Path& folder, const Paths& sharedFiles);

} // namespace Bake
