#pragma once

#include <cstddef>

namespace Engine {

// How many places ahead a loop over things that lie all over memory starts fetching them: far enough that they have
// arrived by their turn, near enough that nothing pushes them out again first.
inline constexpr std::size_t prefetchDistance = 4;

} // namespace Engine
