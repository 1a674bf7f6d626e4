#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

namespace Engine {

class Camera;

// A component that a camera draws. Objects are drawn by ascending `order`, then from far to near by z, then from high
// to low by y. Inside a group they are drawn in the order of the tree instead.
class Drawable : public Component {
public:
    static void describe(Fields<Drawable>& f) { f("order", &Drawable::order); }

    // Whether its object and all below it are sorted as one.
    virtual bool isGroup() const { return false; }
    // Whether it comes after everything that is not, whatever their orders.
    virtual bool isOverWorld() const { return false; }
    // Whether what it draws changes only when it is changed or the camera moves: those that a camera draws first are
    // its backdrop, kept as a picture while they draw the same.
    virtual bool isStill() const { return false; }
    // Asked of whatever is sorted on its own; a group answers for all that is in it.
    virtual bool isSeenBy(const Camera& camera) const;
    // Changes the tint or the clip of its own object and, inside a group, of those below it.
    virtual void applyState(DrawList& /*list*/) const {}
    // Must not change the scene tree.
    virtual void draw(DrawList& /*list*/) {}

    Drawable* asDrawable() final { return this; }

    int order = 0;
};

// Sorts the pieces below it as one thing that stands at its object's position.
class SortGroup : public Drawable {
public:
    static void describe(Fields<SortGroup>& f) { f("tint", &SortGroup::tint)("flash", &SortGroup::flash); }

    bool isGroup() const override { return true; }
    void applyState(DrawList& list) const override;

    // Multiplies the colours of all its pieces; its alpha fades them.
    Color tint;
    // From 0 to 1: brightens its sprites, as when a blow lands.
    float flash = 0;
};

} // namespace Engine
