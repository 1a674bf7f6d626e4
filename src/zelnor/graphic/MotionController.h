#pragma once

#include "engine/animation/Animator.h"
#include "zelnor/common/IntKey.h"

namespace Zelnor {

using namespace Engine;

// Drives an animator, and does nothing without one.
class MotionController : public Component {
public:
    static void describe(Fields<MotionController>& f) { f("m_animator", &MotionController::m_animator); }

    void playMotion(std::string_view motion, float normalizedTime = 0);
    void setMotion(IntKey motion);

protected:
    Ref<Animator> m_animator;
};

} // namespace Zelnor
