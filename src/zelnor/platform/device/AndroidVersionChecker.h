#pragma once

#include "engine/scene/Component.h"

namespace Zelnor {
using namespace Engine;

// Reads the newest version off the store's public page.
class AndroidVersionChecker {
public:
    // The text is the store's version when an update is needed, or what was wrong with the page.
    using Callback = std::function<void(bool isUpdateNeeded, const std::string& text)>;

    // Each version is reported at most `maxCheckCount` times. The time-out is in seconds; 0 leaves it to the request.
    static void check(Component& owner, int maxCheckCount, int timeOut, Callback callback);
    // Counts this look at the version, too.
    static bool isAlreadyCheck(int maxCheckCount, const std::string& playStoreVersion);
    // What check() answers for a page that has arrived.
    static std::pair<bool, std::string> checkPage(std::string_view page, int maxCheckCount);
};

} // namespace Zelnor
