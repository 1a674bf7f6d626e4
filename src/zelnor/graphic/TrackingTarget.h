#pragma once

#include "engine/scene/Object.h"

namespace Zelnor {

using namespace Engine;

// Follows a target with a lag, at the offset it had from it.
class TrackingTarget : public Component {
public:
    static void describe(Fields<TrackingTarget>& f) {
        f("m_target", &TrackingTarget::m_target)("m_trackingSpeed", &TrackingTarget::m_trackingSpeed);
    }

    // Goes back to its starting position, and takes the offset from there.
    void setTarget(Ref<Object> target);
    void setTargetOffset();
    void tracking();
    void stop() { m_isStop = true; }
    // Catches up at once.
    void resume(bool isSetTargetOffset);

    void onCreated() override;
    void onFrame() override;

private:
    Ref<Object> m_target;
    float m_trackingSpeed = 1;
    Vec3 m_targetOffset{0};
    Quat m_oriRotation{1, 0, 0, 0};
    Vec3 m_oriPosition{0};
    bool m_isStop = false;
};

} // namespace Zelnor
