#pragma once

#include "engine/scene/UiRect.h"
#include "engine/ui/Alignment.h"

namespace Engine {

// Fits the canvases and applies every live layout rule. Application::step calls it before drawing.
void layOutAll();
// Applies the rules on and below an object at once, also while the object is inactive.
void layOutNow(Object& top);

// A component that sizes or places rects. All widths are settled before any height, because a text's or a grid's height
// follows from its width: first sizes from the inside out, then places from the outside in. Axis 0 is x and 1 is y.
class LayoutRule : public Component {
public:
    virtual void prepare() {}
    virtual void resize(int /*axis*/) {}
    virtual void arrange(int /*axis*/) {}

private:
    void onEnabled() final;
    void onDisabled() final;
};

// Places its object's active children, whose anchors it takes over.
class Layout : public LayoutRule {
public:
    static void describe(Fields<Layout>& f) { f("padding", &Layout::padding)("align", &Layout::align); }

    void prepare() override;
    // What the children and the padding take.
    float contentSize(int axis) const { return itemsSize(axis) + padding[axis] + padding[axis + 2]; }

    // Left, top, right, bottom.
    Vec4 padding{0};
    eAlign align = eAlign::TopLeft;

protected:
    virtual float itemsSize(int axis) const = 0;

    const std::vector<UiRect*>& items() const { return m_items; }
    float innerSize(int axis) const;
    // How far from the left or top edge something of that size starts when it is aligned.
    float alignedStart(int axis, float size) const;
    static void place(UiRect& item, int axis, float start, float size);

private:
    // Good for one pass only.
    std::vector<UiRect*> m_items;
};

// Keeps its object out of its parent's layout.
class OutsideLayout : public Component {};

// Sizes its object to the layout or the label on it.
class SizeToContent : public LayoutRule {
public:
    static void describe(Fields<SizeToContent>& f);

    bool fits(int axis) const { return isEnabled() && (axis == 0 ? fitsWidth : fitsHeight); }
    void resize(int axis) override;

    bool fitsWidth = false;
    bool fitsHeight = false;
};

} // namespace Engine
