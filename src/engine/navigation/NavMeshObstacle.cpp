/*
 * Keeps the enabled obstacles in one shared set, which onEnabled and onDisabled maintain. A call
 * of carvedBoxes walks that set and works out the box of each carving obstacle afresh, so a move
 * or a new size shows in the next call.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/scene/Object.h"

namespace Engine {
namespace {

struct LiveObstacles {
    OrderedSet<Ref<NavMeshObstacle>> all;
};

} // namespace

REGISTER_COMPONENT(NavMeshObstacle);

void NavMeshObstacle::describe(Fields<NavMeshObstacle>& f) {
    f("center", &NavMeshObstacle::m_center)("size", &NavMeshObstacle::m_size)("carving", &NavMeshObstacle::m_isCarving);
}

std::vector<NavBox> NavMeshObstacle::carvedBoxes() {
    std::vector<NavBox> boxes;
    for (const Ref<NavMeshObstacle>& obstacle : service<LiveObstacles>().all)
        if (obstacle->m_isCarving)
            boxes.push_back(obstacle->worldBox());
    return boxes;
}

void NavMeshObstacle::onEnabled() {
    service<LiveObstacles>().all.insert(this);
}

void NavMeshObstacle::onDisabled() {
    service<LiveObstacles>().all.erase(this);
}

NavBox NavMeshObstacle::worldBox() const {
    // The turn is read from the right axis alone: (0, 1) gives 90 degrees.
    const Vec3 right = object().right();
    return {object().toWorld(Vec3(m_center, 0)), m_size * Vec2(object().worldScale()),
            glm::degrees(std::atan2(right.y, right.x))};
}

} // namespace Engine
