#pragma once

#include "engine/scene/Object.h"

namespace Zelnor {
using namespace Engine;

// Asks whether the camera may be used, from an object that lasts until the answer.
class AndroidPermissions : public Component {
public:
    enum class AndroidNativePermission { WRITE_EXTERNAL_STORAGE, CAMERA };
    static constexpr std::string_view PERMISSION_GRANTED = "Granted";
    static constexpr std::string_view PERMISSION_DENIED = "Denied";

    static void check(std::function<void(bool isGranted)> callback);
    void call(std::function<void(bool isGranted)> callback);
    void PermissionRequestCallbackInternal(std::string_view message);

private:
    std::function<void(bool)> m_callback;
};

} // namespace Zelnor
