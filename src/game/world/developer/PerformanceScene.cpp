/*
 * Puts a growing load of animated figures into a scene and shows how the frame rate bears it. Each
 * onSpawn adds a batch of randomly picked templates and gives every figure a PerformanceMover,
 * whose routine walks it about the collider's area, while setFps updates the displayed rate on
 * each frame.
 */
#include "game/world/developer/PerformanceScene.h"

#include "engine/animation/Skeleton.h"
#include "engine/core/Random.h"
#include "zelnor/graphic/GraphicHelper.h"
#include "zelnor/text/Format.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {
using namespace Zelnor;

REGISTER_COMPONENT(PerformanceScene);
REGISTER_COMPONENT(PerformanceMover);

void PerformanceScene::describe(Fields<PerformanceScene>& f) {
    using Self = PerformanceScene;
    f("m_spawnCountOnce", &Self::m_spawnCountOnce)("m_skeletonAnimations", &Self::m_skeletonAnimations);
    f("m_fps", &Self::m_fps)("m_spawnCountValue", &Self::m_spawnCountValue);
    f("m_sceneCollider", &Self::m_sceneCollider)("m_moveSpeed", &Self::m_moveSpeed);
    f.method("onSpawn", &Self::onSpawn);
}

void PerformanceScene::onSpawn() {
    for (int i = 0; i < m_spawnCountOnce; ++i) {
        // The list needs at least one template: with none, at() throws whatever the pick.
        const int pick = service<Random>().range(0, static_cast<int>(m_skeletonAnimations.size()));
        const Ref<Object> figure = m_skeletonAnimations.at(pick)->instantiate();
        // Each template must contain a Skeleton. The collider's y size serves as the depth along
        // z.
        figure->add<PerformanceMover>()->initialize(object(), *figure->getInChildren<Skeleton>(),
                                                    m_sceneCollider->size.x, m_sceneCollider->size.y, m_moveSpeed);
        setSpawnCount();
    }
}

void PerformanceScene::setSpawnCount() {
    m_spawnCountValue->text = formatText("Spawn : {0}", ++m_spawnCount);
}

void PerformanceScene::setFps() {
    // Moves a hundredth of the way to the latest frame time. At a steady 0.02 s the first frame
    // gives 0.0002 and shows 5000, and the display then settles towards 50.
    m_deltaTime += (TimeHelper::unscaledDeltaTime() - m_deltaTime) * 0.01f;
    if (m_deltaTime > 0)
        m_fps->text = formatText("Fps : {0:0.}", 1 / m_deltaTime);
}

void PerformanceMover::initialize(Ref<Object> parent, Skeleton& animation, float regionX, float regionY,
                                  float moveSpeed) {
    m_region = {regionX, regionY};
    animation.play(enumName(eAnimation::Walk), true);
    // Parent first, since the rotation and position below are meant in its space. The turn about x
    // lays a figure drawn in x/y into the x/z plane.
    GraphicHelper::setParent(parent, object());
    object().setLocalEulerAngles({90, 0, 0});
    object().setLocalPosition(getRandPosition());
    startRoutine(coMove(moveSpeed));
}

Vec3 PerformanceMover::getRandPosition() const {
    // Centred on the parent: a region of 10 by 6 gives x from -5 to 5 and z from -3 to 3.
    const float x = service<Random>().range(-m_region.x / 2, m_region.x / 2);
    const float z = service<Random>().range(-m_region.y / 2, m_region.y / 2);
    return {x, 0, z};
}

void PerformanceMover::setFlip(bool isFlip) {
    Vec3 scale = object().localScale();
    // Works from the absolute value, so repeating the same flip changes nothing and the size is
    // kept.
    scale.x = isFlip ? -std::abs(scale.x) : std::abs(scale.x);
    object().setLocalScale(scale);
}

Routine PerformanceMover::coMove(float moveSpeed) {
    // In a region without extent every way is empty, and the loop would never yield.
    while (m_region != Vec2(0)) {
        const Vec3 way = getRandPosition() - object().localPosition();
        setFlip(way.x < 0);
        for (float travelled = 0; travelled < glm::length(way);) {
            const float stride = TimeHelper::deltaTime() * moveSpeed;
            // The last stride may overshoot: a way of 1 in strides of 0.4 ends at 1.2. The next
            // way starts from the place actually reached, so the errors do not add up.
            object().setLocalPosition(object().localPosition() + normalized(way) * stride);
            travelled += stride;
            co_await nextFrame();
        }
    }
}

} // namespace Game
