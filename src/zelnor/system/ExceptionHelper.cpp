/*
 * Listens to the log and, for an exception entry, asks the derived class to show a box that offers
 * to mail a report. The report joins the product name, version, message and stack trace, and is
 * encrypted with the pair given to initialize(). Nothing is heard before initialize() has
 * subscribed.
 */
#include "zelnor/system/ExceptionHelper.h"

#include "engine/app/Application.h"
#include "engine/core/Owned.h"
#include "zelnor/system/SystemHelper.h"

#include <execinfo.h>

#include <span>

namespace Zelnor {

void ExceptionReporter::initialize(std::string mailAddress, Crypto crypto) {
    m_mailAddress = std::move(mailAddress);
    m_crypto = std::move(crypto);
    // Subscribes last, so that address and pair are in place before an entry arrives. The callback
    // captures this, so the reporter must not move while subscribed.
    m_logging = Log::subscribe([this](const LogEntry& entry) { logCallback(entry.message, entry.trace, entry.type); });
}

void ExceptionReporter::logCallback(const std::string& condition, const std::string& stackTrace, LogEntry::Type type) {
    if (type == LogEntry::Type::Exception)
        openSendMailMsgBox(condition, stackTrace);
}

void ExceptionReporter::sendMail(std::string_view condition, std::string_view stackTrace, std::string_view data) const {
    SystemHelper::sendExceptionMail(stackTraceToString(condition, stackTrace), m_mailAddress, data);
}

std::string ExceptionReporter::stackTraceToString(std::string_view condition, std::string_view stackTrace) const {
    const AppOptions& app = Application::current().options();
    // The whole report is encoded as one text, so a failed encryption gives an empty report.
    return m_crypto.encode(fmt::format("{}\n{}\n\n{}\n{}\n\nFrom Android\n", app.productName, app.version, condition,
                                       checkStackTrace(stackTrace)));
}

std::string ExceptionReporter::checkStackTrace(std::string_view stackTrace) {
    if (!stackTrace.empty())
        return std::string(stackTrace);
    std::array<void*, 32> frames;
    const int count = backtrace(frames.data(), frames.size());
    // backtrace_symbols returns one allocated block, so a single free releases the array and its
    // strings. If it returns null, the span is empty and so is the trace.
    const Owned<char*, std::free> names(backtrace_symbols(frames.data(), count));
    return fmt::format("{}", fmt::join(std::span(names.get(), names ? count : 0), "\n"));
}

void ExceptionReporter::quitApplication() {
    Application::current().quit();
}

} // namespace Zelnor
