#pragma once

#include "Sources.h"

namespace Bake {

// Both write OUTPUT.ogg (music) or OUTPUT.wav (all else), and return the line "extension seconds".
std::string bakeTune(const Path& abcFile, const Path& output);
std::string bakeEffect(const Path& recipeFile, const Path& output);

} // namespace Bake
