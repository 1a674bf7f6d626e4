/*
 * Turns the mark about its z axis by speed times elapsed time, so 90 degrees a second gives 45 in
 * half a second.
 */
#include "game/ui/common/widget/UIWaiting.h"

#include "zelnor/time/TimeHelper.h"

namespace Game {

REGISTER_COMPONENT(UIWaiting);

void UIWaiting::onFrame() {
    const float degrees = Zelnor::TimeHelper::deltaTime() * m_waitingRotationSpeed;
    m_waiting->setLocalRotation(m_waiting->localRotation() * fromEuler(Vec3(0, 0, degrees)));
}

} // namespace Game
