#pragma once

#include "engine/core/Signal.h"

#include <filesystem>
#include <string>

namespace Engine {

struct AnalyticsEvent {
    enum class Channel { Analytics, Attribution };

    Channel channel;
    std::string name;
    // Empty for an event without one.
    std::string parameter;
    std::string value;
};

// Analytics and attribution as JSON lines in a file; nothing leaves the machine: service<Analytics>().
class Analytics {
public:
    // A file this large is renamed to "<file>.old", in place of the last one.
    static constexpr std::uintmax_t largestFile = std::uintmax_t{256} * 1024;

    void setFile(std::filesystem::path file) { m_file = std::move(file); }
    // Answers in the next frame: 0 when the file can be written, the system's error number otherwise.
    void checkAvailability(std::function<void(int status)> answer) const;

    void startAttribution() { record({AnalyticsEvent::Channel::Attribution, "start"}); }
    // An event that cannot be written is dropped.
    void record(const AnalyticsEvent& event);
    Subscription subscribe(std::function<void(const AnalyticsEvent&)> listener);

private:
    int append(std::string_view text) const;

    std::filesystem::path m_file;
    Signal<const AnalyticsEvent&> m_recorded;
};

} // namespace Engine
