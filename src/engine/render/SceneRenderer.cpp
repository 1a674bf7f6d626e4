/*
 * Turns the tree of objects into draw lists, one camera at a time, and hands them to the graphics
 * device. The tree is walked for what a camera sees, and the result is sorted from back to front.
 * The unbroken run of still items at the bottom becomes a backdrop whose picture is kept between
 * renders, and the rest is drawn above it. The item and draw lists are members that each camera
 * fills anew, so what one step leaves in them must be used before the next camera is handled.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/assets/Scenes.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {
namespace {

template <class Action>
void forEachDrawable(Object& object, Action action) {
    for (int i = 0; i < object.componentCount(); ++i)
        if (Drawable* drawable = object.component(i).asDrawable(); drawable && drawable->isLive())
            action(*drawable);
}

// The drawable that decides how an object is sorted: its group, or else its first.
Drawable* leadingDrawable(Object& object) {
    Drawable* leading = nullptr;
    // The first live drawable leads until a group turns up, and the first group then stays; null
    // if the object has no live drawable.
    forEachDrawable(object, [&](Drawable& drawable) {
        if (!leading || (drawable.isGroup() && !leading->isGroup()))
            leading = &drawable;
    });
    return leading;
}

double area(IVec2 size) {
    return static_cast<double>(size.x) * size.y;
}

// Positions are compared the other way round, so larger z and then larger y come first: at equal
// order, an item at z 5 is drawn before one at z 2, which covers it.
bool isDrawnBefore(const SceneRenderer::Item& a, const SceneRenderer::Item& b) {
    return std::tie(a.isOverWorld, a.order, b.position.z, b.position.y) <
           std::tie(b.isOverWorld, b.order, a.position.z, a.position.y);
}

} // namespace

void SceneRenderer::render() {
    // The count is stored as it is compared, so just the first render after it changes is whole.
    const int entries = service<Scenes>().entries();
    draw(std::exchange(m_entriesDrawn, entries) != entries);
}

void SceneRenderer::draw(bool isWhole) {
    Graphics& graphics = service<Graphics>();
    graphics.letPicturesComeLater(!isWhole);
    auto cameras = Camera::all();
    // Textures first: the screen may show them.
    std::stable_partition(cameras.begin(), cameras.end(),
                          [](const Ref<Camera>& camera) { return camera->target != nullptr; });

    m_drawCalls = 0;
    m_layers.clear();
    // Unless the first camera on the screen clears it anyway.
    const auto firstOnScreen = std::ranges::find(cameras, nullptr, &Camera::target);
    // An overlay camera clears nothing, so without this it would draw over whatever the screen
    // held before.
    if (firstOnScreen == cameras.end() || (*firstOnScreen)->isOverlay) {
        graphics.clear(nullptr, {0, 0, 0, 1});
        count("clearing", area(service<Screen>().size));
    }
    // A backdrop is found again by its camera's address, so an entry whose camera has gone must
    // not linger.
    std::erase_if(m_backdrops, [&](const Backdrop& backdrop) {
        return std::ranges::find(cameras, backdrop.camera, &Ref<Camera>::get) == cameras.end();
    });
    for (const Ref<Camera>& camera : cameras)
        drawCamera(*camera);
    m_list.clear();
    m_backdropList.clear();
    m_movedList.clear();
    std::ranges::sort(m_layers, std::greater<>(), &Layer::pixels);
}

void SceneRenderer::drawCamera(const Camera& camera) {
    Graphics& graphics = service<Graphics>();
    const Texture* target = camera.target.get();
    const std::vector<Item>& items = sortedItems(camera);
    // Only still items below the first moving one can be kept, since what lies above that must be
    // drawn again after it. Of still, still, moving, still, the backdrop takes the first two.
    const auto above = camera.isOverlay
                           ? items.begin()
                           : std::ranges::find_if(items, [](const Item& item) { return !item.drawable->isStill(); });
    if (!camera.isOverlay) {
        const std::span<const Item> still{items.begin(), above};
        // These are kept apart from m_layers because they count only if the device shades the
        // backdrop this time, which is known after drawBackdrop.
        m_backdropLayers.clear();
        fill(m_backdropList, camera.worldToPixels(), camera.pixelSize(), still, m_backdropLayers);
        auto backdrop = std::ranges::find(m_backdrops, &camera, &Backdrop::camera);
        if (backdrop == m_backdrops.end())
            backdrop = m_backdrops.insert(m_backdrops.end(), {&camera, {}});
        // Lets the device ask for the same still items at another view. Their layers are thrown
        // away, because countBackdrop measures the exposed parts in m_movedList itself, which must
        // therefore stay filled until then.
        const auto drawnAt = [&](const Mat4& view) -> const DrawList& {
            std::vector<Layer> uncounted;
            fill(m_movedList, view, camera.pixelSize(), still, uncounted);
            return m_movedList;
        };
        // On the screen the background is made opaque; a texture keeps the alpha that its camera
        // asks for.
        const Graphics::eBackdrop done =
            graphics.drawBackdrop(target, target ? camera.background : camera.background.withAlpha(1), m_backdropList,
                                  backdrop->kept, drawnAt);
        countBackdrop(done, camera, backdrop->kept);
    }
    fill(m_list, camera.worldToPixels(), camera.pixelSize(), {above, items.end()}, m_layers);
    graphics.draw(target, m_list);
    m_drawCalls += static_cast<int>(m_list.batches().size());
}

// With 5 batches in the backdrop's list, Drawn adds 5 draw calls, Made adds 6 because the new
// picture is also copied, and Copied adds 1.
void SceneRenderer::countBackdrop(Graphics::eBackdrop done, const Camera& camera, const Graphics::Backdrop& kept) {
    using enum Graphics::eBackdrop;
    count(done == Drawn ? "clearing" : "copied backdrop", area(camera.pixelSize()));
    if (done == Drawn || done == Made) {
        for (const Layer& layer : m_backdropLayers)
            count(layer.name, layer.pixels);
        m_drawCalls += static_cast<int>(m_backdropList.batches().size());
    }
    m_drawCalls += done == Made || done == Copied;
    if (done != Moved)
        return;
    m_drawCalls += kept.movedCalls();
    if (!m_list.countsPixels)
        return;
    // What came into view: its clearing, and the layers within it.
    for (const Rect& part : kept.exposed()) {
        count("clearing", part.size().x * part.size().y);
        count("moved backdrop", m_movedList.pixelsWithin(part));
    }
}

void SceneRenderer::count(const std::string& layer, double pixels) {
    if (m_list.countsPixels)
        addPixels(m_layers, layer, pixels);
}

// Objects that share a name share one entry, and an amount of 0 leaves none.
void SceneRenderer::addPixels(std::vector<Layer>& layers, const std::string& layer, double pixels) {
    if (pixels <= 0)
        return;
    const auto found = std::ranges::find(layers, layer, &Layer::name);
    if (found == layers.end())
        layers.push_back({layer, pixels});
    else
        found->pixels += pixels;
}

Bitmap SceneRenderer::capture() {
    // Leaves m_entriesDrawn alone, so a scene's first render() is whole even after a capture.
    draw(true);
    return service<Graphics>().read(nullptr);
}

const std::vector<SceneRenderer::Item>& SceneRenderer::sortedItems(const Camera& camera) {
    m_items.clear();
    collect(service<World>().root(), camera);
    // Stable, so that ties keep the order of the tree: a parent before its children, and siblings
    // as they are listed.
    std::ranges::stable_sort(m_items, isDrawnBefore);
    return m_items;
}

const DrawList& SceneRenderer::record(const Camera& camera) {
    // Afterwards layers() tells of this call, not of the last render.
    m_layers.clear();
    fill(m_list, camera.worldToPixels(), camera.pixelSize(), sortedItems(camera), m_layers);
    return m_list;
}

void SceneRenderer::fill(DrawList& list, const Mat4& view, IVec2 size, std::span<const Item> items,
                         std::vector<Layer>& layers) {
    list.clear();
    list.setView(view, size);
    for (const Item& item : items) {
        // The growth of the list's total is the item's share, which for a group includes its
        // children.
        const double before = list.pixelsCounted();
        drawObject(list, item.drawable->object(), item.drawable->isGroup());
        if (list.countsPixels)
            addPixels(layers, item.drawable->object().name(), list.pixelsCounted() - before);
    }
    list.finish();
}

// An inactive object hides all that is below it. A group's children are not collected, even if the
// camera does not see the group, because drawObject draws them along with it.
void SceneRenderer::collect(Object& parent, const Camera& camera) {
    for (int i = 0; i < parent.childCount(); ++i) {
        Object& object = parent.child(i);
        if (!object.isActive())
            continue;
        Drawable* drawable = leadingDrawable(object);
        if (drawable && drawable->isSeenBy(camera))
            m_items.push_back({drawable, drawable->isOverWorld(), drawable->order, object.localToWorld()[3]});
        if (!drawable || !drawable->isGroup())
            collect(object, camera);
    }
}

void SceneRenderer::drawObject(DrawList& list, Object& object, bool withChildren) {
    // Every drawable applies its state before any draws, so their order on the object does not
    // matter to tint or clip. Children inherit the result, a transparent tint or empty clip skips
    // them all, and restoring it at the end keeps it from the siblings.
    const DrawList::State inherited = list.state;
    forEachDrawable(object, [&](const Drawable& drawable) { drawable.applyState(list); });
    if (list.state.tint.a > 0 && !list.state.clip.isEmpty()) {
        forEachDrawable(object, [&](Drawable& drawable) { drawable.guarded("draw", [&] { drawable.draw(list); }); });
        for (int i = 0; withChildren && i < object.childCount(); ++i)
            if (object.child(i).isActive())
                drawObject(list, object.child(i), true);
    }
    list.state = inherited;
}

} // namespace Engine
