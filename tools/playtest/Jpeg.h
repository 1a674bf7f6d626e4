#pragma once

#include "engine/render/Bitmap.h"

#include <string>

namespace Playtest {

// A JPEG file's bytes, for a screenshot small enough to keep in the repository. What the bitmap leaves see-through
// shows over black.
std::string encodeJpeg(const Engine::Bitmap& bitmap, int quality);

} // namespace Playtest
