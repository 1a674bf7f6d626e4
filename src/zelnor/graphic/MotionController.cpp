#include "zelnor/graphic/MotionController.h"

namespace Zelnor {

REGISTER_COMPONENT(MotionController);

void MotionController::playMotion(std::string_view motion, float normalizedTime) {
    if (m_animator)
        m_animator->play(motion, normalizedTime);
}

void MotionController::setMotion(IntKey motion) {
    if (m_animator)
        m_animator->setMotion(motion);
}

} // namespace Zelnor
