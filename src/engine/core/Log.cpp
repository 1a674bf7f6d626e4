/*
 * Each entry is printed first and then emitted to the listeners, so it reaches standard error even
 * if a listener fails.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <utility>

namespace Engine {
namespace {

void print(const LogEntry& entry) {
    // Indexed by the entry's type, so the order must match LogEntry::Type.
    constexpr std::array prefixes{"", "warning: ", "error: ", "exception: "};
    std::string text = fmt::format("{}{}\n", prefixes[static_cast<std::size_t>(entry.type)], entry.message);
    if (!entry.trace.empty())
        text += fmt::format("    {}\n", entry.trace);
    std::fputs(text.c_str(), stderr);
}

} // namespace

void Log::exception(const std::exception& exception, std::string trace) {
    write({LogEntry::Type::Exception, exception.what(), std::move(trace)});
}

void Log::write(const LogEntry& entry) {
    Log& log = service<Log>();
    if (log.m_isPrinting)
        print(entry);

    // A listener that fails while it reports an exception must not be asked to report that one too.
    const bool isException = entry.type == LogEntry::Type::Exception;
    // The nested entry has been printed by now; only its emission is skipped. The outer call
    // clears the flag once its own emission is done.
    if (isException && std::exchange(log.m_isReportingException, true))
        return;
    log.m_written.emit(entry);
    if (isException)
        log.m_isReportingException = false;
}

Subscription Log::subscribe(std::function<void(const LogEntry&)> listener) {
    // What a listener throws comes back through write as an exception entry instead of reaching
    // the code that logged.
    return service<Log>().m_written.subscribe(
        [listener = std::move(listener)](const LogEntry& entry) { logExceptions([&] { listener(entry); }); });
}

} // namespace Engine
