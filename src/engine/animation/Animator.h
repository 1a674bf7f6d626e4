#pragma once

#include "engine/animation/ClipPlayer.h"

namespace Engine {

// A state machine whose states are clips, chosen by the integer "motion" or by name. An event calls the method of its
// name on the components of the animator's object. Switching it or its object off resets the pose, state and motion.
class Animator : public ClipPlayer {
public:
    static void describe(Fields<Animator>& f) { f.method("setMotion", &Animator::setMotion); }

    int motion() const { return m_motion; }
    // Starts the clip that has this motion, unless it is the current one. Without such a clip the current one goes on.
    void setMotion(int motion);
    // Throws when there is no such clip. Starting at 1 shows the last pose and fires no event.
    void play(std::string_view clipName, float normalizedTime = 0);

    void onEnabled() override;
    void onDisabled() override;

private:
    void checkEvent(const std::string& name) override;
    void fire(const std::string& event) override;
    std::optional<Entry> takeNext() override;
    const Clip* clipOfMotion() const;

    int m_motion = 0;
};

} // namespace Engine
