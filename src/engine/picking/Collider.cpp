/*
 * Keeps the enabled colliders in one shared list and answers rays for every shape. The ray is
 * taken into the object's own space by entryOf, which leaves localEntryOf to solve the shape
 * unmoved, unturned and unscaled.
 */
#include "engine/picking/Collider.h"

namespace Engine {
namespace {

struct LiveColliders {
    std::vector<Collider*> list;
};

} // namespace

const std::vector<Collider*>& Collider::all() {
    return service<LiveColliders>().list;
}

void Collider::onEnabled() {
    service<LiveColliders>().list.push_back(this);
}

void Collider::onDisabled() {
    std::erase(service<LiveColliders>().list, this);
}

std::optional<float> Collider::entryOf(const Ray& ray) const {
    const Mat4& toWorld = object().localToWorld();
    // For a flat shape only the x/y part counts; the third axis becomes 1, which keeps the matrix
    // invertible whatever the z scale.
    const glm::mat3 axes = isFlat() ? glm::mat3(glm::mat2(toWorld)) : glm::mat3(toWorld);
    // Scaled to nothing, or flat and seen edge on.
    if (std::abs(glm::determinant(axes)) < 1e-12f)
        return std::nullopt;
    const glm::mat3 toLocal = glm::inverse(axes);
    const Vec3 counted(1, 1, isFlat() ? 0 : 1);
    // The local direction is not normalized again: its length changes with the scale, so the count
    // of lengths holds in the world too.
    return localEntryOf({toLocal * (ray.origin - Vec3(toWorld[3])) * counted, toLocal * ray.direction * counted});
}

Rect Collider::worldBoundsOf(const std::vector<Vec3>& localPoints) const {
    // Starting from a real point keeps the world's origin out of the box. Without points, the box
    // shrinks to the object's position.
    const Vec2 first = object().toWorld(localPoints.empty() ? Vec3(0) : localPoints.front());
    Rect box{first, first};
    for (const Vec3& local : localPoints) {
        const Vec2 point = object().toWorld(local);
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

} // namespace Engine
