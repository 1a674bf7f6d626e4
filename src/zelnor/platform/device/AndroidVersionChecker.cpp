/*
 * Finds out whether the store offers a version other than the running one and hands the answer to
 * a callback. check() starts a routine on the owner that fetches the store's page; checkPage()
 * then cuts the version out of it, counts the look in the preferences and compares. Being offline,
 * a failed request or a time-out answers false with an empty text, while a page that cannot be
 * read answers false with the error's message.
 */
#include "zelnor/platform/device/AndroidVersionChecker.h"

#include "engine/app/Application.h"
#include "engine/core/Error.h"
#include "engine/platform/WebRequest.h"
#include "engine/platform/services/Store.h"
#include "zelnor/store/PrefsHelper.h"
#include "zelnor/system/SystemHelper.h"

namespace Zelnor {
namespace {

std::size_t positionOf(std::string_view text, std::string_view mark) {
    const std::size_t position = text.find(mark);
    if (position == text.npos)
        fail("the store's page has no \"{}\"", mark);
    return position;
}

std::string_view after(std::string_view text, std::string_view mark) {
    return text.substr(positionOf(text, mark) + mark.size());
}

// Goes by marks in the page's text. After "Current Version" it passes two "htlgb" marks, and from
// `">1.2.3<` it drops the quote and keeps what stands between ">" and "<", giving "1.2.3". The
// second mark and the value must lie within 100 characters of the first mark, so that text further
// down the page is not taken for the version.
std::string cutVersion(std::string_view page) {
    const std::string_view field = after(after(page, "Current Version"), "htlgb").substr(0, 100);
    const std::string_view value = after(after(field, "htlgb").substr(1), ">");
    return std::string(value.substr(0, positionOf(value, "<")));
}

Routine coCheck(int maxCheckCount, int timeOut, AndroidVersionChecker::Callback callback) {
    const std::string url = service<Store>().pageUrl();
    Logx::trace(url);
    const WebRequest request(url);
    const double deadline = service<Clock>().unscaledTime() + timeOut;
    // With a `timeOut` of 5 and a clock at 20.0, the wait gives up once the clock reaches 25.0.
    co_await waitUntil(
        [&] { return request.isDone() || (timeOut > 0 && service<Clock>().unscaledTime() >= deadline); });
    // isDone() is asked again first, so a request that finishes just as the deadline passes still
    // counts as answered.
    if (const std::string error = request.isDone() ? request.error() : "timed out"; !error.empty()) {
        Logx::trace("client version check error : {0}", error);
        callback(false, "");
        co_return;
    }
    const auto answer = AndroidVersionChecker::checkPage(request.body(), maxCheckCount);
    callback(answer.first, answer.second);
}

} // namespace

void AndroidVersionChecker::check(Component& owner, int maxCheckCount, int timeOut, Callback callback) {
    if (SystemHelper::isInternetReachable())
        owner.startRoutine(coCheck(maxCheckCount, timeOut, std::move(callback)));
    else
        callback(false, "");
}

std::pair<bool, std::string> AndroidVersionChecker::checkPage(std::string_view page, int maxCheckCount) try {
    const std::string storeVersion = cutVersion(page);
    Logx::trace("play store version {0}", storeVersion);
    if (isAlreadyCheck(maxCheckCount, storeVersion))
        return {};
    const std::string& version = Application::current().options().version;
    Logx::trace("client version curVersion {0}", version);
    if (trimmed(storeVersion) == version)
        return {};
    return {true, storeVersion};
} catch (const std::exception& error) {
    return {false, error.what()};
}

// True also for a text such as "Varies with device", which checkPage() then answers as it does an
// up-to-date game: false and an empty text.
bool AndroidVersionChecker::isAlreadyCheck(int maxCheckCount, const std::string& playStoreVersion) {
    // The text comes from the web and is used as a key: one that is no version could name a block of the save.
    if (trimmed(playStoreVersion).find_first_of("0123456789") != 0)
        return true;
    return !PrefsHelper::incInt(playStoreVersion, maxCheckCount);
}

} // namespace Zelnor
