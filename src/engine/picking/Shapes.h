/*
 * Declares the collider shapes, whose fields are all in the object's own coordinates, so that its
 * transform places and scales them. The flat ones share the offset of FlatCollider and ignore z.
 */
#pragma once

#include "engine/picking/Collider.h"

namespace Engine {

class DiscCollider : public FlatCollider {
public:
    static void describe(Fields<DiscCollider>& f) { f("radius", &DiscCollider::radius); }
    Rect bounds() const override;

    // Before the object's scale: an uneven scale turns the disc into an ellipse.
    float radius = 0.5f;

private:
    std::optional<float> localEntryOf(const Ray& ray) const override;
};

class RectCollider : public FlatCollider {
public:
    static void describe(Fields<RectCollider>& f) { f("size", &RectCollider::size); }
    Rect bounds() const override;

    // The full width and height, centred on the offset: 1 reaches 0.5 to either side.
    Vec2 size{1};

private:
    std::optional<float> localEntryOf(const Ray& ray) const override;
};

// Its outline may be concave.
class OutlineCollider : public FlatCollider {
public:
    static void describe(Fields<OutlineCollider>& f) { f("points", &OutlineCollider::points); }
    Rect bounds() const override;

    // Relative to the offset. The last point is joined to the first, so it need not be repeated.
    std::vector<Vec2> points;

private:
    std::optional<float> localEntryOf(const Ray& ray) const override;
};

// A box in three dimensions.
class CuboidCollider : public Collider {
public:
    static void describe(Fields<CuboidCollider>& f) {
        f("offset", &CuboidCollider::offset)("size", &CuboidCollider::size);
    }
    bool isFlat() const override { return false; }
    Rect bounds() const override;

    // Its own, with a z, as this does not derive from FlatCollider.
    Vec3 offset{0};
    Vec3 size{1};

private:
    std::optional<float> localEntryOf(const Ray& ray) const override;
};

} // namespace Engine
