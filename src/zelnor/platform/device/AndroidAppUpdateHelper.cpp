#include "zelnor/platform/device/AndroidAppUpdateHelper.h"

#include "engine/app/Application.h"
#include "engine/platform/services/Store.h"
#include "zelnor/store/PrefsHelper.h"
#include "zelnor/system/SystemHelper.h"

namespace Zelnor {
namespace {

bool isNewUpdate(const UpdateAnswer& answer) {
    Logx::trace("AppUpdate Info Operation IsSuccessful {0}", answer.isSuccessful);
    if (!answer.isSuccessful)
        return false;
    if (!answer.info) {
        Logx::trace("AppUpdate Info Result is null");
        return false;
    }
    Logx::trace("AppUpdate Info Result {0}", answer.info->availableVersionCode);
    if (AndroidAppUpdateHelper::isAlreadyCheck(answer.info->availableVersionCode))
        return false;
    Logx::trace("AppUpdate UpdateAvailable : {0}", answer.info->isAvailable);
    return answer.info->isAvailable;
}

Routine coCheck(std::function<void(bool)> callback) {
    const auto answer = std::make_shared<std::optional<UpdateAnswer>>();
    service<Store>().requestUpdateInfo([answer](const UpdateAnswer& given) { *answer = given; });
    co_await waitUntil([&] { return answer->has_value(); });
    callback(isNewUpdate(**answer));
}

} // namespace

void AndroidAppUpdateHelper::check(Component& owner, std::function<void(bool)> callback) {
    if (SystemHelper::isInternetReachable())
        owner.startRoutine(coCheck(std::move(callback)));
    else
        callback(false);
}

bool AndroidAppUpdateHelper::isAlreadyCheck(int versionCode) {
    const std::string key =
        formatText("AppUpdate {0}_VersionCode{1}", Application::current().options().identifier, versionCode);
    if (PrefsHelper::hasKey(key)) {
        Logx::trace("AppUpdate isAlreadyChecked versionCode {0}", versionCode);
        return true;
    }
    // Start-up waits for the answer, also when the disk is full.
    logExceptions([&] { PrefsHelper::setInt(key, 1); });
    return false;
}

} // namespace Zelnor
