#pragma once

#include "Sources.h"

namespace Bake {

struct Report {
    std::vector<std::string> baked;
    std::vector<std::string> faults;
};

// Brings baked/Art and baked/Sound up to date. A fault in one asset does not hold up the others.
//
// The asset NAME becomes NAME.index and further files NAME.*. The index opens with a fingerprint of the sources and is
// written last, so that a bake that failed or was interrupted is done again.
Report bakePack(const Path& sources, const Path& baked);

} // namespace Bake
