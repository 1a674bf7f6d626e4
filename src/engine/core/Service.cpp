/*
 * Keeps a stack of destroy functions and unwinds it from the top.
 */
#include "engine/core/Service.h"

#include <vector>

namespace Engine {
namespace {
constinit std::vector<void (*)()> destroyers;
}

void Detail::rememberService(void (*destroy)()) {
    destroyers.push_back(destroy);
}

void resetServices() {
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        // Popped before the call, so a service created by a destructor is stacked and destroyed
        // too.
        destroyers.pop_back();
        destroy();
    }
}

} // namespace Engine
