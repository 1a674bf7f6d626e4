#pragma once

#include <limits>
#include <type_traits>

namespace Zelnor {

// The sum, held to the range of its type. For saved counters, which a damaged save can leave at any value.
template <class T>
T saturatedSum(T value, std::type_identity_t<T> amount) {
    T sum;
    if (!__builtin_add_overflow(value, amount, &sum))
        return sum;
    return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

} // namespace Zelnor
