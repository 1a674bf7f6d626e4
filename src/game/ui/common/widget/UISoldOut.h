#pragma once

#include "engine/animation/Animator.h"

namespace Game {

using namespace Engine;

// The stamp on an offer that has been taken.
class UISoldOut : public Component {
public:
    NESTED_ENUM(eMotion, Idle, Stamp);

    static void describe(Fields<UISoldOut>& f) { f("m_animator", &UISoldOut::m_animator); }

    void playStamp();
    void playMotion(eMotion motion) { m_animator->play(enumName(motion)); }

private:
    Ref<Animator> m_animator;
};

} // namespace Game
