#pragma once

#include "engine/core/Signal.h"

namespace Engine {

enum class HapticPattern { Light, Medium, Heavy };

// Vibration, as the rumble of the game controllers that are plugged in: service<Rumble>().
class Rumble {
public:
    ~Rumble() { release(); }

    // Without this call only the listeners notice a pattern.
    void useControllers() { m_usesControllers = true; }

    // Finding the controllers takes a moment, which the first play() spends otherwise.
    void prepare();
    void release();
    void play(HapticPattern pattern);
    Subscription subscribe(std::function<void(HapticPattern)> listener);

private:
    Signal<HapticPattern> m_played;
    bool m_usesControllers = false;
    bool m_isPrepared = false;
};

} // namespace Engine
