/*
 * Turns a haptic pattern into a motor pulse on the controllers that SDL can open, then tells the
 * subscribers. The controller subsystem is started by the first play() or prepare() that needs it,
 * and m_isPrepared pairs that start with one quit in release().
 */
#include "engine/platform/services/Rumble.h"

#include <SDL.h>

#include <array>

namespace Engine {
namespace {

struct Pulse {
    Uint16 lowMotor;
    Uint16 highMotor;
    Uint32 milliseconds;
};

// By HapticPattern.
constexpr std::array<Pulse, 3> pulses{{{0, 0x5000, 40}, {0x6000, 0x8000, 80}, {0xffff, 0xc000, 160}}};

// It stays open until the subsystem is shut down.
SDL_GameController* controllerAt(int index) {
    // An open controller is reused, because SDL_GameControllerOpen would raise its reference count
    // again.
    SDL_GameController* opened = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    return opened ? opened : SDL_GameControllerOpen(index);
}

} // namespace

void Rumble::prepare() {
    if (m_usesControllers && !m_isPrepared)
        m_isPrepared = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void Rumble::release() {
    if (m_isPrepared)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    m_isPrepared = false;
}

void Rumble::play(HapticPattern pattern) {
    prepare();
    const Pulse& pulse = pulses.at(static_cast<std::size_t>(pattern));
    // While m_isPrepared is false the loop ends before SDL is asked for anything, yet the
    // listeners still get the pattern.
    for (int index = 0; m_isPrepared && index < SDL_NumJoysticks(); ++index)
        if (SDL_GameController* controller = controllerAt(index))
            SDL_GameControllerRumble(controller, pulse.lowMotor, pulse.highMotor, pulse.milliseconds);
    m_played.emit(pattern);
}

Subscription Rumble::subscribe(std::function<void(HapticPattern)> listener) {
    return m_played.subscribe(std::move(listener));
}

} // namespace Engine
