#include "zelnor/platform/device/AndroidPermissions.h"

#include "engine/platform/services/Device.h"
#include "zelnor/common/Callback.h"
#include "zelnor/common/Logx.h"

namespace Zelnor {

void AndroidPermissions::check(std::function<void(bool)> callback) {
    Logx::assertTrue(callback != nullptr, "callback is null");
    Object::create("AndroidPermissions")->add<AndroidPermissions>()->call(std::move(callback));
}

void AndroidPermissions::call(std::function<void(bool)> callback) {
    m_callback = std::move(callback);
    service<Device>().checkCameraPermission(boundTo(this, [this](bool isGranted) {
        PermissionRequestCallbackInternal(isGranted ? PERMISSION_GRANTED : PERMISSION_DENIED);
    }));
}

void AndroidPermissions::PermissionRequestCallbackInternal(std::string_view message) {
    object().destroy();
    callIfSet(m_callback, message == PERMISSION_GRANTED);
}

} // namespace Zelnor
