/*
 * Waits for the end of the frame, captures a screenshot if asked and passes the file's path to the
 * platform's `share`. The work runs as a routine on the owner, and the callback follows whether or
 * not there was a file to share.
 */
#include "zelnor/platform/device/ScreenShotShare.h"

#include "zelnor/common/Callback.h"
#include "zelnor/common/Logx.h"
#include "zelnor/graphic/GraphicHelper.h"

namespace Zelnor::Internal {
namespace {

// The parameters are taken by value because the routine outlives the call that started it;
// references to the caller's strings would dangle after the first wait.
Routine coShare(std::string filename, bool needCapture, std::function<void(const std::string&)> share,
                std::function<void()> callback) {
    co_await endOfFrame();
    // Errors from the capture or from `share` are logged here, so that they cannot keep the
    // callback below from being reached.
    try {
        const std::string fullPath = GraphicHelper::getScreenShotFullPath(filename);
        if (needCapture)
            co_await GraphicHelper::coCaptureScreenShot(fullPath, nullptr);
        // Looks at the disk in both cases: without `needCapture` the file must be there from
        // before, and a capture may have left none.
        if (std::filesystem::is_regular_file(fullPath)) {
            Logx::trace("share exist file {0}", fullPath);
            share(fullPath);
        } else {
            Logx::trace("Not exist screen shopt {0}", fullPath);
        }
    } catch (const std::exception& error) {
        Logx::error(error.what());
    }
    callIfSet(callback);
}

} // namespace

void shareScreenShot(Ref<Component> owner, const std::string& title, const std::string& description,
                     const std::string& filename, bool needCapture, std::function<void(const std::string&)> share,
                     std::function<void()> callback) {
    // The title and description are just checked here; a `share` that needs them carries its own
    // copies.
    Logx::assertTrue(static_cast<bool>(owner), "mono is null");
    Logx::assertTrue(!title.empty(), "title is null or empty");
    Logx::assertTrue(!description.empty(), "description is null or empty");
    Logx::assertTrue(!filename.empty(), "filename is null or empty");
    if (owner)
        owner->startRoutine(coShare(filename, needCapture, std::move(share), std::move(callback)));
}

} // namespace Zelnor::Internal
