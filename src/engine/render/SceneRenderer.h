#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Graphics.h"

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
    // Of the pixels that a render shaded: those a camera's clearing took, or those of what a camera sorted as one,
    // summed by its object's name.
    struct Layer {
        std::string name;
        double pixels;
    };

    // Pictures that the screen shows for the first time within a scene may come a few frames late; a scene's first
    // frame shows them all.
    void render();
    // Draws the world as it is now, every picture in it, and reads the screen back.
    Bitmap capture();
    // Of the last render.
    int drawCalls() const { return m_drawCalls; }
    // While set, renders count the pixels that each layer shades.
    void countPixels(bool isCounting) { m_list.countsPixels = m_backdropList.countsPixels = isCounting; }
    // Of the last render that counted them, the largest first.
    const std::vector<Layer>& layers() const { return m_layers; }

    // What the camera would draw, without the graphics device. Valid until the next call.
    const DrawList& record(const Camera& camera);
    // What the camera sees, in drawing order. Valid until the next call of either.
    const std::vector<Item>& sortedItems(const Camera& camera);

private:
    struct Backdrop {
        const Camera* camera;
        Graphics::Backdrop kept;
    };

    void draw(bool isWhole);
    // The camera's backdrop, drawn or copied, and then what it sorts above that.
    void drawCamera(const Camera& camera);
    // Fills the list with the items as that view puts them on a target of that size, and counts the pixels of each
    // into `layers`.
    void fill(DrawList& list, const Mat4& view, IVec2 size, std::span<const Item> items, std::vector<Layer>& layers);
    // The pixels and draw calls of what the camera did with its backdrop.
    void countBackdrop(Graphics::eBackdrop done, const Camera& camera, const Graphics::Backdrop& kept);
    void collect(Object& parent, const Camera& camera);
    void drawObject(DrawList& list, Object& object, bool withChildren);
    static void addPixels(std::vector<Layer>& layers, const std::string& layer, double pixels);
    // Into the last render's layers, when counting.
    void count(const std::string& layer, double pixels);

    std::vector<Item> m_items;
    DrawList m_list;
    DrawList m_backdropList;
    // The backdrop at the view to which its picture moves.
    DrawList m_movedList;
    int m_drawCalls = 0;
    std::vector<Layer> m_layers;
    std::vector<Layer> m_backdropLayers;
    // Of the cameras that the last render drew.
    std::vector<Backdrop> m_backdrops;
    // So that the first frame of all is whole.
    int m_entriesDrawn = -1;
};

} // namespace Engine
