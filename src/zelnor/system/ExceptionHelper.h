#pragma once

#include "engine/core/Log.h"
#include "zelnor/common/PlainSingleton.h"
#include "zelnor/system/Crypto.h"

namespace Zelnor {

// Turns each exception entry of the log into an offer to mail a report. The game supplies the boxes.
class ExceptionReporter {
public:
    virtual ~ExceptionReporter() = default;

    // With an empty pair, reports are plain text.
    void initialize(std::string mailAddress, Crypto crypto);
    void logCallback(const std::string& condition, const std::string& stackTrace, LogEntry::Type type);

    void sendMail(std::string_view condition, std::string_view stackTrace, std::string_view data = {}) const;
    std::string stackTraceToString(std::string_view condition, std::string_view stackTrace) const;
    // The current call stack stands in for an empty trace.
    static std::string checkStackTrace(std::string_view stackTrace);
    static void quitApplication();

protected:
    virtual void openSendMailMsgBox(const std::string& condition, const std::string& stackTrace) = 0;
    virtual void openEditorMsgBox(const std::string& condition, const std::string& stackTrace) = 0;

private:
    Crypto m_crypto;
    std::string m_mailAddress;
    Subscription m_logging;
};

template <class T>
class ExceptionHelper : public PlainSingleton<T>, public ExceptionReporter {};

} // namespace Zelnor
