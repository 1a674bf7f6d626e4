#pragma once

#include "engine/scene/Component.h"

namespace Zelnor::Internal {
using namespace Engine;

// What sharing a screenshot is on every device: at the end of the frame, captures it if need be and hands the file's
// path to `share`. The callback comes in every case.
void shareScreenShot(Ref<Component> owner, const std::string& title, const std::string& description,
                     const std::string& filename, bool needCapture, std::function<void(const std::string&)> share,
                     std::function<void()> callback);

} // namespace Zelnor::Internal
