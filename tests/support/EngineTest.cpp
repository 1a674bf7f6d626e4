/*
 * Runs the application on a virtual clock for a test and gathers what it logs. Starting builds the
 * application, then subscribes to the log, which also copies failures into their own list. The
 * test moves time on in frames, and the destructor checks that no failure is left. A restart keeps
 * the folder and both lists.
 */
#include "support/EngineTest.h"

#include "engine/platform/HostSystem.h"

#include <cmath>

namespace Testing {

EngineTest::EngineTest() {
    start(startTime);
}

EngineTest::~EngineTest() {
    // Shut down before the check, so that failures logged on the way out count too.
    m_app.reset();
    EXPECT_THAT(m_failures, testing::IsEmpty()) << "unexpected failures in the log";
}

void EngineTest::start(Ticks now) {
    m_app.emplace(AppOptions{
        .productName = "Bramblekeep",
        .version = "1.2.3",
        .assetPacks = {Resources::builtPack("bramblekeep"), Resources::builtPack("bramblekeep-tests"), m_folder.path()},
        .dataFolder = dataFolder(),
        .virtualClock = now,
    });
    service<HostSystem>().setLocale({"en", "US"});
    Log::setPrinting(false);
    m_logging = Log::subscribe([this](const LogEntry& entry) {
        m_entries.push_back(entry);
        if (entry.isFailure())
            m_failures.push_back(entry.trace.empty() ? entry.message : entry.message + " (" + entry.trace + ")");
    });
}

void EngineTest::restart() {
    // Read before the reset, so that the new clock goes on from the old time.
    const Ticks now = service<Clock>().utcNow();
    m_app.reset();
    start(now);
}

void EngineTest::step(int frames) {
    for (int i = 0; i < frames; ++i)
        m_app->step(frameTime);
}

void EngineTest::stepSeconds(float seconds) {
    step(static_cast<int>(std::lround(seconds / frameTime)));
}

// The condition is asked again after it has held, so it must not change anything. Ten seconds are
// up to 300 frames.
bool EngineTest::stepUntil(const std::function<bool()>& condition, float seconds) {
    for (auto frames = std::lround(seconds / frameTime); frames > 0 && !condition(); --frames)
        step();
    return condition();
}

Ref<Object> EngineTest::make(std::string xml, Ref<Object> parent) {
    return Template(XmlNode::parse("Test.xml", std::move(xml))).instantiate(parent);
}

void EngineTest::writeAsset(const std::string& file, std::string_view content) {
    m_folder.write("assets/" + file, content);
}

std::vector<std::string> EngineTest::takeFailures() {
    return std::exchange(m_failures, {});
}

} // namespace Testing
