#pragma once

#include "engine/app/Application.h"
#include "engine/assets/Template.h"
#include "engine/core/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Testing {

using namespace Engine;

// A fresh run without a window, on a virtual clock, with the game's and the tests' assets. An error or exception
// entry in the log fails the test unless the test takes it.
class EngineTest : public testing::Test {
protected:
    static constexpr float frameTime = 1.f / 30;
    // Wednesday 2027-01-06 12:00:00.
    static constexpr Ticks startTime = unixEpochTicks + 1'799'236'800 * ticksPerSecond;

    EngineTest();
    ~EngineTest() override;

    void step(int frames = 1);
    void stepSeconds(float seconds);
    // Steps until the condition holds; false when it has not after `seconds` of frames.
    bool stepUntil(const std::function<bool()>& condition, float seconds = 10);
    // Quits and starts again with the same data folder, keeping the wall clock.
    void restart();

    // Instantiates a template written in the test.
    Ref<Object> make(std::string xml, Ref<Object> parent = {});
    // Adds a source file ("UI/Box.xml") that hides any other of its name.
    void writeAsset(const std::string& file, std::string_view content);

    // The messages of the error and exception entries so far, which then no longer fail the test.
    std::vector<std::string> takeFailures();
    // Every entry so far.
    const std::vector<LogEntry>& logEntries() const { return m_entries; }

    Application& app() { return *m_app; }
    std::filesystem::path dataFolder() const { return m_folder.path() / "data"; }

private:
    void start(Ticks now);

    TempFolder m_folder;
    std::vector<LogEntry> m_entries;
    std::vector<std::string> m_failures;
    Subscription m_logging;
    std::optional<Application> m_app;
};

} // namespace Testing
