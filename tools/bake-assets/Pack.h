#pragma once

#include "Sources.h"

namespace Bake {

// Brings baked/Art and baked/Sound up to date. Prints every fault, and returns whether there was none.
//
// The asset NAME becomes NAME.index and further files NAME.*. The index opens with a fingerprint of the sources and is
// written last, so that a bake that failed or was interrupted is done again.
bool bakePack(const Path& sources, const Path& baked);

} // namespace Bake
