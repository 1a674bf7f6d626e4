/*
 * Lets a pooled hud follow a world object through its own position sync and be found through the
 * hud helper. Initializing starts the sync, copies the target's scale and, if m_isRegist is set,
 * registers the hud. Going back to the pool stops the sync and takes the hud off the register
 * again.
 */
#include "zelnor/ui/hud/UIHud.h"

#include "zelnor/ui/core/UIHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(UIHud);

void UIHud::describe(Fields<UIHud>& f) {
    f("m_localOffset", &UIHud::m_localOffset)("m_isUpdatePosition", &UIHud::m_isUpdatePosition);
    f("m_isRegist", &UIHud::m_isRegist);
}

void UIHud::Dispose() {
    stopAllRoutines();
    m_sync.stop();
    PoolObject::Dispose();
}

void UIHud::pushRestore() {
    PoolObject::pushRestore();
    m_sync.stop();
    // The register belongs to the UIHelper instance, so without one there is nothing to leave.
    if (!m_isRegist || UIHelper::isNullInstance())
        return;
    // unregist logs an error for an id it does not know, so a hud that is not on the register is
    // passed over here. The false keeps the object alive for the pool.
    if (UIHudHelper& huds = UIHelper::instance()->hudHelper(); huds.isExist(*this))
        huds.unregist(*this, false);
}

void UIHud::onDisabled() {
    m_sync.stopIfInactive(object());
}

void UIHud::initialize(Ref<Object> positionObject, const UiRect& rtCanvas, const UiRect& rtSafeArea, Ref<Camera> camera,
                       bool isCheckParentBound) {
    startSyncPosition(positionObject, rtCanvas, rtSafeArea, camera, isCheckParentBound);
    setLocalScale(positionObject);
    if (m_isRegist)
        UIHelper::instance()->hudHelper().regist(*this);
}

void UIHud::startSyncPosition(Ref<Object> targetObject, const UiRect& rtCanvas, const UiRect& rtSafeArea,
                              Ref<Camera> camera, bool isCheckParentBound) {
    m_sync.start({.sourceMono = this,
                  .targetObject = targetObject,
                  .rtCanvas = rtCanvas.object(),
                  .rtSafeArea = rtSafeArea.object(),
                  .camera = camera,
                  .isCheckParentBound = isCheckParentBound,
                  .localOffset = m_localOffset,
                  .updatePosition = tellSyncPosition(),
                  .isUpdatePosition = m_isUpdatePosition});
}

std::function<void(Object&)> UIHud::tellSyncPosition() {
    // A hud that stands still is not otherwise read in a frame: small enough to be kept in the callback itself, this
    // one costs a frame no more than a look at the hud.
    return [hud = Ref<UIHud>(this)](Object& positionObject) {
        // The callback holds a reference that is tested on each call, so it does nothing once the
        // hud is gone.
        if (hud)
            hud->updateSyncPosition(positionObject);
    };
}

void UIHud::setLocalScale(Ref<Object> positionObject) {
    // A null target leaves the hud's scale as it is.
    if (positionObject)
        object().setLocalScale(positionObject->localScale());
}

} // namespace Zelnor
