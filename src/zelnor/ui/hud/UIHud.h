#pragma once

#include "zelnor/pool/PoolObject.h"
#include "zelnor/ui/hud/UIHudPositionSync.h"

namespace Zelnor {

// A pooled piece of UI that floats over an object of the world.
class UIHud : public PoolObject {
public:
    static void describe(Fields<UIHud>& f);

    void Dispose() override;
    void pushRestore() override;
    // A deactivated hud stops following, even once it is active again.
    void onDisabled() override;

    // Follows the object, takes its scale, and registers with the hud helper.
    void initialize(Ref<Object> positionObject, const UiRect& rtCanvas, const UiRect& rtSafeArea, Ref<Camera> camera,
                    bool isCheckParentBound);
    void startSyncPosition(Ref<Object> targetObject, const UiRect& rtCanvas, const UiRect& rtSafeArea,
                           Ref<Camera> camera, bool isCheckParentBound);
    void setLocalScale(Ref<Object> positionObject);
    // Takes effect when it next starts to follow.
    void setLocalOffset(float x, float y, float z) { m_localOffset = {x, y, z}; }
    // The name of its class.
    std::string alias() const { return typeName(typeid(*this)); }

protected:
    // After each move that follows the target, with the target; a hud placed once is not told.
    virtual void updateSyncPosition(Object& /*positionObject*/) {}

    Vec3 m_localOffset{0};
    bool m_isUpdatePosition = true;
    bool m_isRegist = true;

private:
    std::function<void(Object&)> tellSyncPosition();

    UIHudPositionSync m_sync;
};

} // namespace Zelnor
