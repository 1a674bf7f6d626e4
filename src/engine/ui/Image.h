#pragma once

#include "engine/ui/UiVisual.h"

namespace Engine {

NAMED_ENUM(eSide, Top, Right, Bottom, Left);

// Fills its rect with a sprite, or with its plain colour when it has none.
class Image : public UiVisual {
public:
    static void describe(Fields<Image>& f);

    // The size the sprite was drawn at, in UI units; zero without one.
    Vec2 nativeSize() const;
    void setNativeSize();

    void draw(DrawList& list) override;

    Asset<Sprite> sprite;
    // Shown in place of the sprite: a camera's target, or a picture made at run time.
    std::shared_ptr<const Texture> texture;
    // Whether a sprite that has borders keeps them unstretched.
    bool isSliced = true;
    bool keepsAspect = false;
    // From 0 (its own colours) to 1.
    float grey = 0;

    // The share that is shown: a bar growing from the side `fillFrom`, or a sweep about the centre that starts there.
    float fill = 1;
    eSide fillFrom = eSide::Left;
    bool isRadial = false;
    bool isClockwise = true;

private:
    // Its corners' colours are left for `draw`.
    struct Mesh {
        std::vector<DrawList::Corner> corners;
        std::vector<int> indices;
    };

    Rect shownBounds() const;
    Vec2 uvAt(Vec2 fraction) const;
    void buildBar(const Rect& bounds);
    void buildSweep(const Rect& bounds);
    void addQuad(const Rect& place, const Rect& ofSprite, const Rect& visible);
    void paint(DrawList& list, const std::shared_ptr<const Texture>& picture, Color tint, eBlend blend);

    Mesh m_mesh;
};

} // namespace Engine
