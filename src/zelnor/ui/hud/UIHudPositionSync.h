#pragma once

#include "engine/core/NoCopy.h"
#include "engine/render/Camera.h"
#include "engine/scene/UiRect.h"

#include <functional>

namespace Zelnor {

using namespace Engine;

class UIHudFollowers;

// Keeps a UI component over an object of the world, until that object is gone or the component is deactivated. The
// hud helper's list of followers moves it each frame.
class UIHudPositionSync : NoCopy {
public:
    struct Data {
        // What is moved. It owns this sync.
        Ref<Component> sourceMono;
        Ref<Object> targetObject;
        // The objects of the canvas and of its safe area.
        Ref<Object> rtCanvas;
        Ref<Object> rtSafeArea;
        Ref<Camera> camera;
        bool isCheckParentBound = false;
        Vec3 localOffset{0};
        // Given the target after each move that follows it, the first included; never when it is placed once.
        std::function<void(Object&)> updatePosition;
        // False places it once.
        bool isUpdatePosition = true;
    };

    static void setOncePosition(const Data& data) { setOncePosition(data.sourceMono->object(), data); }
    // `moved` is the object of data.sourceMono.
    static void setOncePosition(Object& moved, const Data& data) { moveTo(moved, data, placeOf(data)); }
    // Where the target shows on the canvas, as the anchored position of what follows it.
    static Vec2 placeOf(const Data& data);
    static void moveTo(Object& moved, const Data& data, Vec2 position);
    // Moves it back inside its parent.
    static void checkParentBound(Object& moved, Vec2 halfSize, Vec2 parentHalfSize);

    ~UIHudPositionSync() { stop(); }

    void start(const Data& data);
    void stop();
    // For its owner's onDisabled: it stops when the owner's object is deactivated, not when the owner is disabled.
    void stopIfInactive(const Object& owner) {
        if (!owner.isActive())
            stop();
    }
    bool isFollowing() const { return m_coSyncPosition.followers != nullptr; }

private:
    friend class UIHudFollowers;

    // Its step in the pass that moves every follower once a frame: the list and its place there, or none.
    struct FollowStep {
        UIHudFollowers* followers = nullptr;
        std::size_t index = 0;
    };

    FollowStep m_coSyncPosition;
};

} // namespace Zelnor
