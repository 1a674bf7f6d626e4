#pragma once

#include <functional>

namespace Zelnor {

// Calls a callback that may be empty.
template <class... Parameters, class... Values>
void callIfSet(const std::function<void(Parameters...)>& callback, Values&&... values) {
    if (callback)
        callback(std::forward<Values>(values)...);
}

} // namespace Zelnor
