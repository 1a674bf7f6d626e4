#pragma once

#include "engine/animation/Skeleton.h"

namespace Game {

using namespace Engine;

// The chest of an equipment draw.
class UIChest : public Component {
public:
    NESTED_ENUM(eMotion, None, Birth, Idle, Open, OpenedIdle);

    static void describe(Fields<UIChest>& f) { f("m_animation", &UIChest::m_animation); }

    void setMotion(eMotion motion, bool loop) { m_animation->play(enumName(motion), loop); }
    float getMotionTime(eMotion motion) const { return m_animation->clipLength(enumName(motion)); }
    // Plays it once and ends with it.
    Routine coPlayMotion(eMotion motion);

private:
    Ref<Skeleton> m_animation;
};

} // namespace Game
