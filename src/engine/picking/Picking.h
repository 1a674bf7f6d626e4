#pragma once

#include "engine/picking/Collider.h"

// Questions about the live colliders. A layer mask has one bit for each eLayer.
namespace Engine {

class Camera;

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance;
};

// From the camera's plane through a screen point.
Ray rayThrough(const Camera& camera, Vec2 screenPoint);

// The flat collider at a point of the world. Of several, the one in front: the nearest by z, then the lowest.
Ref<Collider> pickAt(Vec2 worldPoint, int layerMask = ~0);
// Every flat collider that a ray in the x/y plane meets, the nearest first.
std::vector<RayHit> castFlatRay(Vec2 origin, Vec2 direction, float maxDistance, int layerMask = ~0);

// The nearest solid collider that the ray meets.
std::optional<RayHit> castRay(const Ray& ray, int layerMask = ~0);
std::optional<RayHit> castRay(const Ray& ray, Collider& collider);

} // namespace Engine
