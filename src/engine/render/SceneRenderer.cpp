#include "engine/render/SceneRenderer.h"

#include "engine/assets/Scenes.h"
#include "engine/render/Graphics.h"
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
    forEachDrawable(object, [&](Drawable& drawable) {
        if (!leading || (drawable.isGroup() && !leading->isGroup()))
            leading = &drawable;
    });
    return leading;
}

bool isDrawnBefore(const SceneRenderer::Item& a, const SceneRenderer::Item& b) {
    return std::tie(a.isOverWorld, a.order, b.position.z, b.position.y) <
           std::tie(b.isOverWorld, b.order, a.position.z, a.position.y);
}

} // namespace

void SceneRenderer::render() {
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
    graphics.clear(nullptr, {0, 0, 0, 1});
    for (const Ref<Camera>& camera : cameras) {
        const Texture* target = camera->target.get();
        if (!camera->isOverlay)
            graphics.clear(target, target ? camera->background : camera->background.withAlpha(1));
        graphics.draw(target, record(*camera));
        m_drawCalls += static_cast<int>(m_list.batches().size());
    }
    m_list.clear();
}

Bitmap SceneRenderer::capture() {
    draw(true);
    return service<Graphics>().read(nullptr);
}

const std::vector<SceneRenderer::Item>& SceneRenderer::sortedItems(const Camera& camera) {
    m_items.clear();
    collect(service<World>().root(), camera);
    std::ranges::stable_sort(m_items, isDrawnBefore);
    return m_items;
}

const DrawList& SceneRenderer::record(const Camera& camera) {
    m_list.clear();
    m_list.setView(camera.worldToPixels(), camera.pixelSize());
    for (const Item& item : sortedItems(camera))
        drawObject(item.drawable->object(), item.drawable->isGroup());
    m_list.finish();
    return m_list;
}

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

void SceneRenderer::drawObject(Object& object, bool withChildren) {
    const DrawList::State inherited = m_list.state;
    forEachDrawable(object, [&](const Drawable& drawable) { drawable.applyState(m_list); });
    if (m_list.state.tint.a > 0 && !m_list.state.clip.isEmpty()) {
        forEachDrawable(object, [&](Drawable& drawable) { drawable.guarded("draw", [&] { drawable.draw(m_list); }); });
        for (int i = 0; withChildren && i < object.childCount(); ++i)
            if (object.child(i).isActive())
                drawObject(object.child(i), true);
    }
    m_list.state = inherited;
}

} // namespace Engine
