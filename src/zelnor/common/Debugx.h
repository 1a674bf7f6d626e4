#pragma once

#include "engine/core/Service.h"

namespace Zelnor {
using namespace Engine;

// Switches on the paths that are only for developers.
class Debugx {
public:
    static bool isActive() { return service<Debugx>().m_isActive; }
    static void setActive(bool isActive) { service<Debugx>().m_isActive = isActive; }

private:
    bool m_isActive = false;
};

} // namespace Zelnor
