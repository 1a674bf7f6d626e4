#pragma once

#include "engine/assets/Template.h"
#include "engine/picking/Shapes.h"
#include "engine/ui/Label.h"

namespace Engine {
class Skeleton;
}

namespace Game {
using namespace Engine;

// For developers: fills an area with walking figures and shows the frame rate.
class PerformanceScene : public Component {
public:
    static void describe(Fields<PerformanceScene>& f);

    void onFrame() override { setFps(); }

private:
    void onSpawn();
    void setSpawnCount();
    void setFps();

    int m_spawnCountOnce = 10;
    std::vector<Asset<Template>> m_skeletonAnimations;
    Ref<Label> m_fps;
    Ref<Label> m_spawnCountValue;
    Ref<CuboidCollider> m_sceneCollider;
    float m_moveSpeed = 5;
    int m_spawnCount = 0;
    // Smoothed.
    float m_deltaTime = 0;
};

// Walks its figure from one random point of its parent's x/z plane to the next.
class PerformanceMover : public Component {
public:
    NESTED_ENUM(eAnimation, Attack, Dead, Hit, Idle, Walk);

    void initialize(Ref<Object> parent, Skeleton& animation, float regionX, float regionY, float moveSpeed);

private:
    Vec3 getRandPosition() const;
    void setFlip(bool isFlip);
    Routine coMove(float moveSpeed);

    Vec2 m_region{0};
};

} // namespace Game
