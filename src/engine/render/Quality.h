#pragma once

namespace Engine {

// How much detail is drawn: service<Quality>(). It never changes what happens in a run.
struct Quality {
    // From 0; at that level emitters show every other particle.
    int level = 1;
};

} // namespace Engine
