#pragma once

#include "engine/scene/Object.h"

namespace Engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

// A shape for the queries of Picking.h, which see it while it is live. It moves, turns and scales with its object.
class Collider : public Component {
public:
    // The live ones, oldest first.
    static const std::vector<Collider*>& all();

    // Whether it lies in the x/y plane, where z does not count.
    virtual bool isFlat() const = 0;
    // The upright box around it in the world's x/y plane.
    virtual Rect bounds() const = 0;
    // How many lengths of its direction the ray goes before it enters: 0 when it starts inside.
    std::optional<float> entryOf(const Ray& ray) const;

protected:
    virtual std::optional<float> localEntryOf(const Ray& ray) const = 0;
    Rect worldBoundsOf(const std::vector<Vec3>& localPoints) const;

private:
    void onEnabled() final;
    void onDisabled() final;
};

// A collider in the x/y plane.
class FlatCollider : public Collider {
public:
    static void describe(Fields<FlatCollider>& f) { f("offset", &FlatCollider::offset); }

    bool isFlat() const final { return true; }
    bool contains(Vec2 worldPoint) const { return entryOf({{worldPoint, 0}, Vec3(0)}).has_value(); }

    Vec2 offset{0};
};

} // namespace Engine
