#pragma once

#include "engine/scene/Component.h"

// Comparing versions, and sharing a screenshot without a text.
namespace Zelnor::IosHelper {
using namespace Engine;

enum class VersionComparisonResult { Lesser = -1, Equal = 0, Greater = 1 };

// How A compares to B, for versions such as "1.10" and "1.2-beta3".
VersionComparisonResult CompareVersions(std::string_view versionA, std::string_view versionB);

void shareScreenShot(Ref<Component> owner, const std::string& title, const std::string& description,
                     const std::string& filename, bool needCapture, std::function<void()> callback);

} // namespace Zelnor::IosHelper
