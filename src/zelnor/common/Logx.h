#pragma once

#include "zelnor/text/Format.h"

#include <exception>

// The framework's log. A line is formatted only when it is enabled, so calls need no guard. Without arguments a message
// is written as it is, braces included.
namespace Zelnor::Logx {

NAMED_ENUM(eLevel, Off, Error, Warn, Trace, All);

eLevel level();
void setLevel(eLevel level);
// Holds over setLevel: for a tool that must hear errors whatever the game's settings say.
void setMinimumLevel(eLevel level);
// A message or format that contains the filter is logged at any level, even Off.
const std::string& filter();
void setFilter(std::string filter);
// A file to which every line is appended too; empty for none.
const std::string& filename();
void setFilename(std::string filename);

bool isActive();
bool isFiltered(std::string_view message);
bool isEnable(std::string_view message, eLevel level);

void write(eLevel level, std::string_view format, FormatArgs args);

template <class Message, class... Values>
void log(eLevel level, const Message& message, const Values&... values) {
    if constexpr (std::is_convertible_v<const Message&, std::string_view>)
        write(level, message, {FormatArg(values)...});
    else
        write(level, toText(message), {FormatArg(values)...});
}

template <class... Values>
void trace(const Values&... messageAndArgs) {
    log(eLevel::Trace, messageAndArgs...);
}

template <class... Values>
void warn(const Values&... messageAndArgs) {
    log(eLevel::Warn, messageAndArgs...);
}

template <class... Values>
void error(const Values&... messageAndArgs) {
    log(eLevel::Error, messageAndArgs...);
}

// Only logs an error; never stops the program.
template <class... Values>
void assertTrue(bool condition, std::string_view format = "Assertion failed", const Values&... values) {
    if (!condition) [[unlikely]]
        write(eLevel::Error, format, {FormatArg(values)...});
}

void traceColor(std::string_view message, std::string_view color);
void traceColor(std::string_view format, std::string_view message, std::string_view color);
void traceColor(std::string_view format, std::string_view color, FormatArgs args);

// An error line, then an exception entry in the engine's log.
void exception(const std::exception& exception);

} // namespace Zelnor::Logx
