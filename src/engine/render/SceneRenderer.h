#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace Engine {

// Draws the world through every live camera: service<SceneRenderer>().
class SceneRenderer {
public:
    // Something that is sorted as one.
    struct Item {
        Drawable* drawable;
        bool isOverWorld;
        int order;
        Vec3 position;
    };

    // Pictures that the screen shows for the first time within a scene may come a few frames late; a scene's first
    // frame shows them all.
    void render();
    // Draws the world as it is now, every picture in it, and reads the screen back.
    Bitmap capture();
    // Of the last render.
    int drawCalls() const { return m_drawCalls; }

    // What the camera would draw, without the graphics device. Valid until the next call.
    const DrawList& record(const Camera& camera);
    // What the camera sees, in drawing order. Valid until the next call of either.
    const std::vector<Item>& sortedItems(const Camera& camera);

private:
    void draw(bool isWhole);
    void collect(Object& parent, const Camera& camera);
    void drawObject(Object& object, bool withChildren);

    std::vector<Item> m_items;
    DrawList m_list;
    int m_drawCalls = 0;
    // So that the first frame of all is whole.
    int m_entriesDrawn = -1;
};

} // namespace Engine
