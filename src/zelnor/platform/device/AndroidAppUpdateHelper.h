#pragma once

#include "engine/scene/Component.h"

namespace Zelnor {
using namespace Engine;

// Asks the store for a newer version. Each version is reported once.
class AndroidAppUpdateHelper {
public:
    static void check(Component& owner, std::function<void(bool isUpdateAvailable)> callback);
    // Marks the version as checked, too.
    static bool isAlreadyCheck(int versionCode);
};

} // namespace Zelnor
