#pragma once

#include "Sources.h"

namespace Bake {

// Draws the sprites of SVG files (or of folders of them) side by side, with names, pivots and nine-slice borders.
void writeContactSheet(const Path& png, const Paths& sources);

} // namespace Bake
