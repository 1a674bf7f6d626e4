/*
 * Turns events into lines of JSON, appends them to a file and then hands them to the listeners.
 * The file is opened and closed for each append, and moved aside when the next line would make it
 * too large. Without a file nothing is written, but listeners still hear of the events.
 */
#include "engine/platform/services/Analytics.h"

#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/Service.h"
#include "engine/reflect/JsonWriter.h"

#include <fcntl.h>
#include <unistd.h>

namespace Engine {
namespace {

std::string toLine(const AnalyticsEvent& event) {
    JsonWriter json(false);
    const auto text = [&](std::string_view key, std::string_view value) {
        json.key(key);
        json.value(value);
    };
    json.beginObject();
    json.key("time");
    json.value((service<Clock>().utcNow() - unixEpochTicks) / ticksPerSecond);
    text("channel", event.channel == AnalyticsEvent::Channel::Analytics ? "analytics" : "attribution");
    text("event", event.name);
    // A value is written only along with a parameter; without one it is left out.
    if (!event.parameter.empty()) {
        text("parameter", event.parameter);
        text("value", event.value);
    }
    json.endObject();
    return json.take() + '\n';
}

} // namespace

// The empty append runs now, not when the answer is given. It adds no bytes but creates a missing
// file.
void Analytics::checkAvailability(std::function<void(int)> answer) const {
    service<MainThread>().post([answer = std::move(answer), status = append("")] { answer(status); });
}

void Analytics::record(const AnalyticsEvent& event) {
    append(toLine(event));
    m_recorded.emit(event);
}

Subscription Analytics::subscribe(std::function<void(const AnalyticsEvent&)> listener) {
    return m_recorded.subscribe(std::move(listener));
}

int Analytics::append(std::string_view text) const {
    if (m_file.empty())
        return 0;
    std::error_code error;
    // A missing file sets the error and skips the renaming. The limit is 262144 bytes: at 262100,
    // a line of 44 still fits, while one of 45 starts a new file.
    if (const auto size = std::filesystem::file_size(m_file, error); !error && size + text.size() > largestFile) {
        std::filesystem::rename(m_file, m_file.string() + ".old", error);
        if (error)
            return error.value();
    }
    const int file = open(m_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0)
        return errno;
    // The error number is taken before close(), which could change it.
    const int status = write(file, text.data(), text.size()) < 0 ? errno : 0;
    close(file);
    return status;
}

} // namespace Engine
