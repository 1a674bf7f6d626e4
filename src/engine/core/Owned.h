#pragma once

#include <memory>

namespace Engine {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

// Owns an object of a C library: Owned<cairo_t, cairo_destroy>.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

} // namespace Engine
