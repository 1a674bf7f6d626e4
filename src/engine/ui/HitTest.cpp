/*
 * Finds the UI under a screen position by following the order of drawing: camera by camera, canvas
 * by canvas, and parents before children. The hits are gathered bottom first and reversed at the
 * end. Cameras that draw to a target are passed over.
 */
#include "engine/ui/HitTest.h"

#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiVisual.h"

#include <algorithm>

namespace Engine {
namespace {

bool covers(const Object& object, const Camera& camera, Vec2 screen) {
    const auto local = screenToLocal(camera, object, screen);
    return local && object.rect().bounds().contains(*local);
}

// In drawing order.
void collectHits(Object& object, Camera& camera, Vec2 screen, std::vector<UiHit>& hits) {
    if (!object.isActive())
        return;
    // A group that lets hits through takes its whole subtree out of the search, its own object
    // included.
    if (const auto group = object.get<UiGroup>(); group && group->isLive() && !group->blocksHits)
        return;
    // What a mask hides cannot be hit, even where a child reaches beyond the mask and lies under
    // the point.
    if (const auto mask = object.get<UiMask>(); mask && mask->isLive() && !covers(object, camera, screen))
        return;
    if (const auto visual = object.get<UiVisual>();
        visual && visual->isLive() && visual->takesHits && covers(object, camera, screen))
        hits.push_back({object, camera});
    for (int i = 0; i < object.childCount(); ++i)
        collectHits(object.child(i), camera, screen, hits);
}

} // namespace

std::vector<UiHit> uiHitsAt(Vec2 screen) {
    std::vector<UiHit> hits;
    for (const Ref<Camera>& camera : Camera::all()) {
        if (camera->target)
            continue;
        // It paints over what the cameras before it drew.
        if (!camera->isOverlay)
            hits.clear();
        for (const SceneRenderer::Item& item : service<SceneRenderer>().sortedItems(*camera))
            if (item.drawable->isGroup() && dynamic_cast<const Canvas*>(item.drawable))
                collectHits(item.drawable->object(), *camera, screen, hits);
    }
    std::ranges::reverse(hits);
    return hits;
}

std::optional<Vec2> screenToLocal(const Camera& camera, const Object& object, Vec2 screen) {
    const Mat4 toPixels = camera.worldToPixels() * object.localToWorld();
    const glm::mat2 axes(toPixels);
    // The negated comparison also turns away a determinant that is NaN.
    if (!(std::abs(glm::determinant(axes)) > 1e-9f))
        return std::nullopt;
    // Screen positions count down from the top and the camera's pixels up from the bottom: in a
    // view 800 high, 100 becomes 700.
    const Vec2 pixel(screen.x, static_cast<float>(camera.pixelSize().y) - screen.y);
    return glm::inverse(axes) * (pixel - Vec2(toPixels[3]));
}

} // namespace Engine
