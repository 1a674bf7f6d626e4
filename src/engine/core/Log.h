#pragma once

#include "engine/core/Service.h"
#include "engine/core/Signal.h"

#include <exception>
#include <string>

namespace Engine {

struct LogEntry {
    enum class Type { Info, Warning, Error, Exception };

    Type type = Type::Info;
    std::string message;
    // Where an exception was caught, when that is known.
    std::string trace;

    bool isFailure() const { return type == Type::Error || type == Type::Exception; }
};

// The run's log: printed on standard error and handed to whoever listens. Main thread only.
class Log {
public:
    static void info(std::string message) { write({LogEntry::Type::Info, std::move(message)}); }
    static void warning(std::string message) { write({LogEntry::Type::Warning, std::move(message)}); }
    static void error(std::string message) { write({LogEntry::Type::Error, std::move(message)}); }
    static void exception(const std::exception& exception, std::string trace = {});
    static void write(const LogEntry& entry);

    static Subscription subscribe(std::function<void(const LogEntry&)> listener);
    static void setPrinting(bool isPrinting) { service<Log>().m_isPrinting = isPrinting; }

private:
    Signal<const LogEntry&> m_written;
    bool m_isPrinting = true;
    bool m_isReportingException = false;
};

// Runs `action`; what it throws becomes an exception entry, with `where()` as its trace.
template <class Action, class Where>
void logExceptions(Action&& action, Where&& where) {
    try {
        action();
    } catch (const std::exception& exception) {
        Log::exception(exception, where());
    } catch (...) {
        Log::write({LogEntry::Type::Exception, "an exception of unknown type", where()});
    }
}

template <class Action>
void logExceptions(Action&& action) {
    logExceptions(action, [] { return std::string(); });
}

} // namespace Engine
