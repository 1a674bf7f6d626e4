/*
 * Owns one running Application and turns a script's input into frames. Waits, drags, key presses
 * and clock jumps all go through step(), which runs a frame and then throws if the log
 * subscription has stored a failure. The app lives from start() to quit(), and a restart builds a
 * new one from m_options, where quit() has left the current time. Expected failures, the first
 * unexpected one and the measurement belong to the session and outlive a restart.
 */
#include "playtest/Session.h"

#include "engine/core/Error.h"
#include "engine/input/Input.h"
#include "engine/platform/HostSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/SceneRenderer.h"
#include "game/entity/EntityHelper.h"
#include "zelnor/common/Logx.h"
#include "zelnor/platform/FirebaseDatabaseHelper.h"
#include "zelnor/ui/core/UIHelper.h"

#include <thread>

namespace Playtest {
namespace {

// What a frame may do besides the usual that a player would notice.
struct Sights {
    int windows = 0;
    int monsters = 0;
    std::uint64_t bytesMade = 0;
};

// A helper that does not exist yet counts as zero, so this works in every frame, the first
// included.
Sights sights() {
    Sights seen;
    if (!Zelnor::UIHelper::isNullInstance())
        seen.windows = Zelnor::UIHelper::instance()->windowCount();
    if (!Game::EntityHelper::isNullInstance())
        seen.monsters = Game::EntityHelper::instance()->getCount(Game::eEntity::Monster);
    seen.bytesMade = service<Graphics>().bytesMade();
    return seen;
}

std::string happening(const Sights& before, const Sights& after) {
    std::string text;
    // Counts are compared, so a window that opens while another closes goes unnoticed. A higher
    // count means that sights() found an instance, so none is checked for here.
    if (after.windows > before.windows) {
        const Ref<Zelnor::UIWindow> window = Zelnor::UIHelper::instance()->getCurrentWindow();
        text = (window ? window->object().name() : "a window") + " opened";
    }
    if (after.monsters > before.monsters)
        text += fmt::format("{}{} monsters appeared", text.empty() ? "" : " and ", after.monsters - before.monsters);
    // Less than 1 << 20 bytes is left out, and the shift rounds down: 3,500,000 bytes are reported
    // as 3 MB.
    if (const std::uint64_t made = after.bytesMade - before.bytesMade; made >= 1 << 20)
        text += fmt::format("{}{} MB of pictures were made", text.empty() ? "" : " and ", made >> 20);
    return text;
}

} // namespace

Session::Session(AppOptions options, bool measures) : m_options(std::move(options)) {
    if (measures)
        m_measurement.emplace();
    m_options.virtualClock = m_options.virtualClock.value_or(defaultStartTime);
    start();
}

void Session::start() {
    m_app.emplace(m_options);
    service<SceneRenderer>().countPixels(m_measurement.has_value());
    // So that a run does not depend on whether this machine is online, or on its language.
    service<HostSystem>().setNetworkReachable(true);
    service<HostSystem>().setLocale({"en", "US"});
    // The shipped settings switch the framework's log off, and its assertions with it.
    Zelnor::Logx::setMinimumLevel(Zelnor::Logx::eLevel::Error);
    Zelnor::Logx::setLevel(Zelnor::Logx::eLevel::Error);
    // Stores the failure instead of throwing from inside the log call; throwIfFailed() raises it
    // after the frame. Only the first is kept, and it is never cleared.
    m_logging = Log::subscribe([this](const LogEntry& entry) {
        if (!entry.isFailure())
            return;
        const auto expected = std::ranges::find_if(
            m_expectedFailures, [&](const std::string& text) { return entry.message.find(text) != text.npos; });
        // Each expectation covers one failure, so a message that comes twice needs two
        // expectFailure() calls.
        if (expected != m_expectedFailures.end())
            m_expectedFailures.erase(expected);
        else if (!m_failure)
            m_failure = entry.message;
    });
    step();
}

void Session::quit() {
    // Read while the app still exists; start() passes it on, so the next app does not fall back to
    // the first start time.
    m_options.virtualClock = service<Clock>().utcNow();
    m_app.reset();
    // Checked after the app is gone, while the subscription still stands, so failures logged
    // during shutdown count too.
    throwIfFailed();
}

void Session::restart() {
    quit();
    start();
}

void Session::restartIn(std::string scene) {
    // Stays in m_options, so a later plain restart() begins in this scene as well.
    m_options.firstScene = std::move(scene);
    restart();
}

void Session::finish() {
    quit();
    if (!m_expectedFailures.empty())
        fail("the log never had a failure with \"{}\"", m_expectedFailures.front());
}

void Session::throwIfFailed() {
    if (m_failure)
        fail("the log has a failure: {}", *m_failure);
}

void Session::advanceClock(Ticks ticks) {
    m_app->setPaused(true);
    service<Clock>().advanceVirtualWallClock(ticks);
    m_app->setPaused(false);
    step();
}

void Session::step() {
    const float seconds = frameTime();
    keepPaceWithTheDatabase(seconds);
    if (!m_measurement) {
        m_app->step(seconds);
        throwIfFailed();
        return;
    }
    const Sights before = sights();
    m_measurement->beginFrame();
    m_app->step(seconds);
    m_measurement->endFrame(seconds, service<SceneRenderer>().drawCalls(), service<SceneRenderer>().layers(),
                            happening(before, sights()));
    throwIfFailed();
}

// A server answers by the real clock, and the virtual one runs a hundred times as fast: while the database's thread
// works, a frame takes as long as it does for a player, so that a wait in a script means as much on a busy machine.
void Session::keepPaceWithTheDatabase(float seconds) {
    const auto frame =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(seconds));
    // At 50 frames a second a frame lasts 20 ms: if 5 ms have passed since the last call this
    // sleeps for 15, and if 30 have passed it returns at once.
    if (!Zelnor::FirebaseDatabaseHelper::isNullInstance() &&
        Zelnor::FirebaseDatabaseHelper::instance().isAwaitingThread())
        std::this_thread::sleep_until(m_lastFrame + frame);
    m_lastFrame = std::chrono::steady_clock::now();
}

int Session::framesIn(float seconds) const {
    return static_cast<int>(std::lround(seconds / frameTime()));
}

void Session::wait(float seconds) {
    waitUntil([] { return false; }, seconds);
}

bool Session::waitUntil(const std::function<bool()>& condition, float seconds) {
    // Counted in time, not in frames: the game may change its frame rate meanwhile.
    const double end = service<Clock>().unscaledTime() + seconds - frameTime() / 2;
    while (!condition()) {
        if (service<Clock>().unscaledTime() >= end)
            return false;
        step();
    }
    return true;
}

void Session::hold(Vec2 position, float seconds) {
    drag(position, position, 0, seconds);
}

void Session::drag(Vec2 from, Vec2 to, float seconds, float restSeconds) {
    Input& input = service<Input>();
    input.press(from);
    step();
    // At least one move when the points differ, even for zero seconds. The moves run from 1/frames
    // to frames/frames, so the last one lands exactly on `to`; the press and the release get
    // frames of their own.
    const int frames = from == to ? 0 : std::max(framesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        input.move(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        step();
    }
    wait(restSeconds);
    input.release(to);
    step();
}

void Session::turnWheel(Vec2 position, float notches) {
    service<Input>().move(position);
    service<Input>().turnWheel(notches);
    step();
}

void Session::pressBack() {
    service<Input>().pressBack();
    step();
}

} // namespace Playtest
