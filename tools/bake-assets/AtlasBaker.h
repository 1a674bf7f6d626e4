#pragma once

#include "Sources.h"

namespace Bake {

// Packs the sprites under a folder into the pages OUTPUT.0.page, OUTPUT.1.page... and returns a line for each sprite,
// in pixels with y down:
//   name  page  pageWidth pageHeight  x y width height  pivotX pivotY  left top right bottom  pixelsPerUnit
std::string bakeAtlas(const Path& folder, const Paths& sharedFiles, const Path& output);

} // namespace Bake
