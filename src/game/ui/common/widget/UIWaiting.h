#pragma once

#include "engine/scene/Object.h"

namespace Game {

using namespace Engine;

// A mark that spins while the player waits.
class UIWaiting : public Component {
public:
    static void describe(Fields<UIWaiting>& f) {
        f("m_waiting", &UIWaiting::m_waiting)("m_waitingRotationSpeed", &UIWaiting::m_waitingRotationSpeed);
    }

    void onFrame() override;

private:
    Ref<Object> m_waiting;
    // Degrees a second.
    float m_waitingRotationSpeed = 1;
};

} // namespace Game
