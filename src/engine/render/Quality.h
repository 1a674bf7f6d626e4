#pragma once

namespace Engine {

// How much detail is drawn: service<Quality>(). It never changes what happens in a run.
struct Quality {
    // From 0; at that level showers of particles are half as dense.
    int level = 1;
};

} // namespace Engine
