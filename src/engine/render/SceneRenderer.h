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

    void render();
    // Draws the world as it is now and reads the screen back.
    Bitmap capture();
    // Of the last render.
    int drawCalls() const { return m_drawCalls; }

    // What the camera would draw, without the graphics device. Valid until the next call.
    const DrawList& record(const Camera& camera);
    // What the camera sees, in drawing order. Valid until the next call of either.
    const std::vector<Item>& sortedItems(const Camera& camera);

private:
    void collect(Object& parent, const Camera& camera);
    void drawObject(Object& object, bool withChildren);

    std::vector<Item> m_items;
    DrawList m_list;
    int m_drawCalls = 0;
};

} // namespace Engine
