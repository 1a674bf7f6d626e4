#pragma once

#include "zelnor/scene/Scene.h"

namespace Zelnor {

// The world half of a scene. The one created last is the current one.
class WorldScene : public Scene {
public:
    // Null when there is none, or it is not a T.
    template <class T = WorldScene>
    static Ref<T> instance() {
        return service<Current>().s_instance.as<T>();
    }

    void onCreated() override { service<Current>().s_instance = this; }
    // Also clears what the scene has left in the helpers that outlive it.
    void Dispose() override;

private:
    struct Current {
        Ref<WorldScene> s_instance;
    };
};

} // namespace Zelnor
