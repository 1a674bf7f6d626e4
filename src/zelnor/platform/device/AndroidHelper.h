#pragma once

#include "engine/scene/Component.h"

// Questions to the device, and sharing a screenshot with a text.
namespace Zelnor::AndroidHelper {
using namespace Engine;

// 33 on a system that describes itself as "... / API-33 (...)"; 0 on one that has no such level.
int getApiLevel();
bool isOreoOver();
bool isAppInstalled(const std::string& packageName);
// The PNG and JPEG files, as URLs. A limit of 0 is none.
std::vector<std::string> getAllGalleryImagePaths(int limit);

void shareScreenShot(Ref<Component> owner, const std::string& title, const std::string& description,
                     const std::string& filename, bool needCapture, std::function<void()> callback);
void callAndroidFileProvider(const std::string& fullPath, const std::string& title, const std::string& description);

} // namespace Zelnor::AndroidHelper
