#pragma once

#include "build-maps/Landscape.h"

namespace BuildMaps {

// The XML of the template that draws a map and holds its walkable area.
std::string tileTemplate(std::string_view name, const Theme& theme, const Landscape& landscape, Rect bounds,
                         Rect field);

} // namespace BuildMaps
