#pragma once

#include <cstddef>

namespace Engine {

// How many places ahead a loop over things that lie all over memory starts fetching them: far enough that they have
// arrived by their turn, near enough that nothing pushes them out again first.
inline constexpr std::size_t prefetchDistance = 4;

// For the place `index` of a loop over `count`: shows `far` the place twice as far ahead, to fetch a thing, and
// `near` the place at the distance, where what `far` fetched has arrived and may be read to fetch what it leads to.
template <class Far, class Near>
void fetchAhead(std::size_t index, std::size_t count, Far far, Near near) {
    if (index + 2 * prefetchDistance < count)
        far(index + 2 * prefetchDistance);
    if (index + prefetchDistance < count)
        near(index + prefetchDistance);
}

} // namespace Engine
