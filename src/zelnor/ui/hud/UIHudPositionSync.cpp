/*
 * Works out where a world object shows on a canvas and moves a UI object there, either once or by
 * joining the list of followers. start() drops any earlier following, places the object at once
 * and hands its data to the list, which uses placeOf and moveTo on later frames.
 */
#include "zelnor/ui/hud/UIHudPositionSync.h"

#include "zelnor/common/Callback.h"
#include "zelnor/graphic/GraphicHelper.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Zelnor {

void UIHudPositionSync::start(const Data& data) {
    stop();
    if (!data.targetObject)
        return;
    data.sourceMono->object().setLocalScale(data.targetObject->localScale());
    if (!data.isUpdatePosition) {
        setOncePosition(data);
        return;
    }
    // It first moves now, and from the next frame on with the others.
    if (!data.sourceMono->object().isActive() || !data.camera || !data.rtCanvas)
        return;
    setOncePosition(data);
    UIHelper& owner = *UIHelper::instance();
    owner.hudHelper().followers().add(*this, data, owner);
    // Called after the sync has joined the list, so a callback that stops it takes it off again.
    callIfSet(data.updatePosition, *data.targetObject);
}

void UIHudPositionSync::stop() {
    // remove() clears m_coSyncPosition, so a second stop does nothing.
    if (m_coSyncPosition.followers)
        m_coSyncPosition.followers->remove(*this);
}

Vec2 UIHudPositionSync::placeOf(const Data& data) {
    // The offset is added after the projection, in canvas units, so it does not shrink with
    // distance; its z is dropped.
    return Vec2(GraphicHelper::worldToCanvasPosition(*data.camera, data.rtCanvas->rect(), data.rtSafeArea->rect(),
                                                     data.targetObject->position())) +
           Vec2(data.localOffset);
}

void UIHudPositionSync::moveTo(Object& moved, const Data& data, Vec2 position) {
    if (position != moved.rect().anchoredPosition())
        moved.rect().setAnchoredPosition(position);
    if (data.isCheckParentBound)
        checkParentBound(moved, moved.rect().size() / 2.f, moved.parent()->rect().size() / 2.f);
}

void UIHudPositionSync::checkParentBound(Object& moved, Vec2 halfSize, Vec2 parentHalfSize) {
    const Vec2 limit = parentHalfSize - halfSize;
    Vec3 position = moved.localPosition();
    // For half sizes 400 (parent) and 50 (moved) the limit is 350, so 390 becomes 350 and -390
    // becomes -350. For something larger than its parent the limit is negative, a case in which
    // std::clamp would be undefined.
    for (const int axis : {0, 1})
        position[axis] = position[axis] < -limit[axis] ? -limit[axis] : std::min(position[axis], limit[axis]);
    if (position != moved.localPosition())
        moved.setLocalPosition(position);
}

} // namespace Zelnor
