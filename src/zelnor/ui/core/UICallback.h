#pragma once

#include "engine/scene/Object.h"
#include "zelnor/common/Callback.h"

namespace Zelnor {

using namespace Engine;

// May be empty. Whoever hands one over binds it to its owner: boundTo(this, [this] { ... }).
using UICallback = std::function<void()>;

// For the objects that a template may leave out.
inline void setActiveIfSet(Ref<Object> object, bool isActive) {
    if (object)
        object->setActive(isActive);
}

inline void setAllActive(const std::vector<Ref<Object>>& objects, bool isActive) {
    for (const Ref<Object>& object : objects)
        setActiveIfSet(object, isActive);
}

} // namespace Zelnor
