#pragma once

#include "engine/core/NoCopy.h"
#include "engine/core/Service.h"

#include <type_traits>

namespace Zelnor {
using namespace Engine;

// The base of a helper that is made on first use and lives for the run. T needs a public default constructor.
template <class T>
class PlainSingleton : NoCopy {
public:
    static T& instance() { return service<T>(); }
    static bool isNullInstance() { return !findService<T>(); }
    // Null when the instance is not a U.
    template <class U>
    static U* getInstance() {
        return dynamic_cast<U*>(&instance());
    }

protected:
    PlainSingleton() = default;
    ~PlainSingleton() = default;
};

} // namespace Zelnor
