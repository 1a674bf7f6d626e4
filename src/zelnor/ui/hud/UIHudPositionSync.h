#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/UiRect.h"

namespace Zelnor {

using namespace Engine;

// Keeps a UI component over an object of the world, until that object is gone.
class UIHudPositionSync {
public:
    struct Data {
        // What is moved. It runs the routine, and owns this sync.
        Ref<Component> sourceMono;
        Ref<Object> targetObject;
        // The objects of the canvas and of its safe area.
        Ref<Object> rtCanvas;
        Ref<Object> rtSafeArea;
        Ref<Camera> camera;
        bool isCheckParentBound = false;
        Vec3 localOffset{0};
        // Given the target after each move.
        std::function<void(Object&)> updatePosition;
        // False places it once.
        bool isUpdatePosition = true;
    };

    static void setOncePosition(const Data& data);
    // Moves it back inside its parent.
    static void checkParentBound(Object& moved, Vec2 halfSize, Vec2 parentHalfSize);

    void start(const Data& data);
    void stop() { m_coSyncPosition.stop(); }

private:
    static Routine coSyncPosition(Data data);

    RoutineHandle m_coSyncPosition;
};

} // namespace Zelnor
