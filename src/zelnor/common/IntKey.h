#pragma once

#include <type_traits>

namespace Zelnor {

// A parameter that takes an int or any enum, so that the game can pass its own enums to the framework without casts.
struct IntKey {
    constexpr IntKey(int key) : value(key) {}
    template <class E>
    requires std::is_enum_v<E>
    constexpr IntKey(E key) : value(static_cast<int>(key)) {}

    constexpr operator int() const { return value; }

    int value;
};

} // namespace Zelnor
