#pragma once

#include "engine/scene/Object.h"

namespace Zelnor {
using namespace Engine;

// A component that is told to release what it owns. Destroying its object does not do that: destroy() does both.
class Disposable : public Component {
public:
    static void destroy(Ref<Disposable> behaviour);

    // An override also calls its base's.
    virtual void Dispose() {}
};

} // namespace Zelnor
