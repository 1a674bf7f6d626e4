/*
 * Decides whether a line is logged, then sends it to the engine's log and, if a filename is set,
 * to that file. The settings are shared by the whole program through one service. Most calls end
 * in write, which does the check, the formatting and both outputs.
 */
#include "zelnor/common/Logx.h"

#include "engine/core/Log.h"

#include <fstream>

namespace Zelnor::Logx {
namespace {

constexpr std::string_view colorFormat = "<color={0}>{1}</color>";

struct Settings {
    eLevel level = eLevel::All;
    eLevel minimumLevel = eLevel::Off;
    std::string filter;
    std::string filename;
};

void appendToFile(std::string_view line) {
    // The temporary stream is closed after each line, so no text waits in its buffer if the
    // program stops.
    if (!filename().empty())
        std::ofstream(filename(), std::ios::app) << line << '\n';
}

// Levels other than Error and Warn become plain information.
LogEntry::Type entryType(eLevel level) {
    if (level == eLevel::Error)
        return LogEntry::Type::Error;
    return level == eLevel::Warn ? LogEntry::Type::Warning : LogEntry::Type::Info;
}

} // namespace

eLevel level() {
    const Settings& settings = service<Settings>();
    // The higher level lets more through: Off with a minimum of Error still logs errors.
    return std::max(settings.level, settings.minimumLevel);
}

void setLevel(eLevel level) {
    service<Settings>().level = level;
}

void setMinimumLevel(eLevel level) {
    service<Settings>().minimumLevel = level;
}

const std::string& filter() {
    return service<Settings>().filter;
}

void setFilter(std::string filter) {
    service<Settings>().filter = std::move(filter);
}

const std::string& filename() {
    return service<Settings>().filename;
}

void setFilename(std::string filename) {
    service<Settings>().filename = std::move(filename);
}

bool isActive() {
    return level() != eLevel::Off;
}

bool isFiltered(std::string_view message) {
    // An empty filter has to be ruled out first, since find would match it in every message.
    return !filter().empty() && message.find(filter()) != message.npos;
}

bool isEnable(std::string_view message, eLevel wanted) {
    // At level Warn, errors and warnings pass, while a trace needs the filter.
    return level() >= wanted || isFiltered(message);
}

void write(eLevel level, std::string_view format, FormatArgs args) {
    // The filter is compared with the format before the arguments are filled in, so it cannot
    // match text that only an argument brings.
    if (!isEnable(format, level))
        return;
    const std::string text = args.size() == 0 ? std::string(format) : formatArgs(format, args);
    Log::write({entryType(level), text});
    appendToFile(text);
}

void traceColor(std::string_view message, std::string_view color) {
    if (isEnable(message, eLevel::Trace))
        trace(colorFormat, color, message);
}

void traceColor(std::string_view format, std::string_view message, std::string_view color) {
    if (isEnable(format, eLevel::Trace) && isEnable(message, eLevel::Trace))
        trace(colorFormat, color, formatText(format, message));
}

void traceColor(std::string_view format, std::string_view color, FormatArgs args) {
    if (!isEnable(format, eLevel::Trace))
        return;
    const std::string text = formatArgs(format, args);
    // Goes to the engine's log directly rather than through write, so that the colour tags appear
    // there while the file gets the plain text.
    Log::info(formatText(colorFormat, color, text));
    appendToFile(text);
}

void exception(const std::exception& exception) {
    if (!isEnable(exception.what(), eLevel::Error))
        return;
    error("exception: {0}", exception.what());
    Log::exception(exception);
}

} // namespace Zelnor::Logx
