/*
 * Answers questions about points and rays by trying the live colliders one by one. The queries
 * over many colliders go through hitsInOrder, which filters by kind and layer, casts at each
 * collider that passes and sorts by distance; they then differ only in what they choose from that
 * list.
 */
#include "engine/picking/Picking.h"

#include "engine/render/Camera.h"

namespace Engine {
namespace {

std::vector<RayHit> hitsInOrder(const Ray& ray, bool isFlat, int layerMask) {
    std::vector<RayHit> hits;
    for (Collider* collider : Collider::all())
        if (collider->isFlat() == isFlat && collider->object().isInMask(layerMask))
            if (const auto hit = castRay(ray, *collider))
                hits.push_back(*hit);
    // Stable, so colliders at equal distance stay in the order in which they were enabled.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

} // namespace

Ray rayThrough(const Camera& camera, Vec2 screenPoint) {
    return {camera.screenToWorld({screenPoint, 0}), camera.object().forward()};
}

Ref<Collider> pickAt(Vec2 worldPoint, int layerMask) {
    const auto hits = hitsInOrder({{worldPoint, 0}, Vec3(0)}, true, layerMask);
    // The pair compares z first: (1, 5) is in front of (2, 0), and y decides only between equal z.
    const auto front = std::ranges::min_element(hits, {}, [](const RayHit& hit) {
        const Vec3 position = hit.collider->object().position();
        return std::pair(position.z, position.y);
    });
    return front == hits.end() ? nullptr : front->collider;
}

std::vector<RayHit> castFlatRay(Vec2 origin, Vec2 direction, float maxDistance, int layerMask) {
    auto hits = hitsInOrder({{origin, 0}, {direction, 0}}, true, layerMask);
    std::erase_if(hits, [&](const RayHit& hit) { return hit.distance > maxDistance; });
    return hits;
}

std::optional<RayHit> castRay(const Ray& ray, int layerMask) {
    const auto hits = hitsInOrder(ray, false, layerMask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<RayHit> castRay(const Ray& ray, Collider& collider) {
    // With a direction of length 1, the lengths that entryOf counts are world units. A flat ray
    // along (10, 0) that enters 3 units away thus reports 3, which castFlatRay can compare with
    // its maxDistance.
    const Vec3 direction = normalized(ray.direction);
    // Callers may pass a collider of their own choice, so one that is not live has to miss here.
    const auto distance = collider.isLive() ? collider.entryOf({ray.origin, direction}) : std::nullopt;
    if (!distance)
        return std::nullopt;
    return RayHit{collider, ray.origin + direction * *distance, *distance};
}

} // namespace Engine
