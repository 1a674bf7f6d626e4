#pragma once

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"

namespace Zelnor {

using namespace Engine;

// The base of the records that are handed to windows, lists and tabs, whose subclasses read their own kind back.
struct UIData {
    virtual ~UIData() = default;

    // Null when it is not a T.
    template <class T>
    const T* find() const {
        return dynamic_cast<const T*>(this);
    }
    // Throws instead.
    template <class T>
    const T& as() const {
        if (!find<T>())
            fail("{} is not a {}", typeName(typeid(*this)), typeName(typeid(T)));
        return *find<T>();
    }
};

} // namespace Zelnor
