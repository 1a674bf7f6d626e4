/*
 * Runs the frame loop of a program with a window. Each round drains SDL's events into the input,
 * graphics and application, steps the application by the real time since the last frame, then
 * sleeps until the next frame is due. While paused it waits for events instead and still shows due
 * notifications.
 */
#include "engine/app/WindowLoop.h"

#include "engine/input/Input.h"
#include "engine/platform/services/Notifications.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace Engine {
namespace {

using RealTime = std::chrono::steady_clock;

// How soon a minimised game notices a signal.
constexpr int pausedPollMilliseconds = 250;

// A signal handler may safely write little more than a flag of this type, so the loop polls it
// between frames.
volatile std::sig_atomic_t isSignalled = 0;

void catchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { isSignalled = 1; };
    // A second signal ends a game that hangs.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    // The reset holds for each signal by itself: after one SIGINT, another SIGINT ends the
    // process, but a first SIGTERM still only sets the flag.
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Gives each finger the lowest free touch id above the mouse's.
class Fingers {
public:
    void handle(const SDL_TouchFingerEvent& event) {
        // SDL gives finger positions from 0 to 1 with y downwards, while the screen's y runs
        // upwards. On a 1280 by 800 screen, 0.25 and 0.25 become 320 and 600.
        const Vec2 position = Vec2(event.x, 1 - event.y) * Vec2(service<Screen>().size);
        auto slot = std::ranges::find(m_fingers, event.fingerId);
        // Only a finger that goes down may take an empty slot. Moves and releases of an unknown
        // finger are dropped, and so is an eleventh finger.
        if (slot == m_fingers.end() && event.type == SDL_FINGERDOWN)
            slot = std::ranges::find(m_fingers, std::optional<SDL_FingerID>());
        if (slot == m_fingers.end())
            return;

        // Taken from the slot before a lifted finger empties it, so the release carries the same
        // id as the press.
        const int id = Input::mouseId + 1 + static_cast<int>(slot - m_fingers.begin());
        *slot = event.type == SDL_FINGERUP ? std::nullopt : std::optional(event.fingerId);
        if (event.type == SDL_FINGERDOWN)
            service<Input>().press(position, id);
        else if (event.type == SDL_FINGERUP)
            service<Input>().release(position, id);
        else
            service<Input>().move(position, id);
    }

private:
    std::array<std::optional<SDL_FingerID>, 10> m_fingers;
};

void handleWindowEvent(Application& app, const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: service<Graphics>().followWindow(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: service<Input>().releaseAll(); break;
    case SDL_WINDOWEVENT_MINIMIZED: app.setPaused(true); break;
    // One return of the window can send several of these; setPaused ignores a state that it
    // already has.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: app.setPaused(false); break;
    default: break;
    }
}

void handleEvent(Application& app, Fingers& fingers, const SDL_Event& event) {
    Input& input = service<Input>();
    const auto at = [](const auto& mouse) { return service<Graphics>().toScreen(Vec2(mouse.x, mouse.y)); };
    switch (event.type) {
    case SDL_QUIT: app.quit(); break;
    case SDL_WINDOWEVENT: handleWindowEvent(app, event.window); break;
    case SDL_MOUSEMOTION: input.move(at(event.motion)); break;
    case SDL_MOUSEWHEEL: input.turnWheel(event.wheel.preciseY); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.press(at(event.button));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.release(at(event.button));
        break;
    case SDL_KEYDOWN:
        // Holding the key down sends repeats, which must not count as further presses.
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
            input.pressBack();
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // A touchpad reports its fingers too, and they already move the mouse.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            fingers.handle(event.tfinger);
        break;
    default: break;
    }
}

} // namespace

void runWindowLoop(Application& app) {
    catchQuitSignals();
    Fingers fingers;
    auto lastFrame = RealTime::now();
    auto nextFrame = lastFrame;
    while (!app.isQuitting() && !isSignalled) {
        if (app.isPaused()) {
            // Given no event to fill, the wait leaves the event in the queue for the poll below.
            SDL_WaitEventTimeout(nullptr, pausedPollMilliseconds);
            service<Notifications>().showDue();
            // Keeps the time spent paused out of the first step afterwards.
            lastFrame = RealTime::now();
        }
        for (SDL_Event event; SDL_PollEvent(&event);)
            handleEvent(app, fingers, event);
        if (app.isPaused())
            continue;

        const auto now = RealTime::now();
        app.step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        // Counting from the last due time keeps the rate steady when a sleep runs over. At 60
        // frames a second, a frame due at 100 ms that starts at 101 is followed by one due at
        // about 117. One that starts at 150 counts from 150, so missed frames are not made up in a
        // rush.
        nextFrame = std::max(nextFrame + RealTime::duration(std::chrono::seconds(1)) / app.targetFrameRate(), now);
        std::this_thread::sleep_until(nextFrame);
    }
}

} // namespace Engine
