#pragma once

#include "engine/scene/Object.h"

namespace Engine {

// The attributes of an <Object> that place it: pos, rot and scale, and for a rect anchor, pivot, size and margin.
bool isPlacementAttribute(std::string_view name);
void applyPlacement(Object& object, const XmlNode& node);

// One number for all axes, or "x y", or "x y z".
Vec3 parseScale(std::string_view text);
// One number turns about z.
Vec3 parseAngles(std::string_view text);

} // namespace Engine
