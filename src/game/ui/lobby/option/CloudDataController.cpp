/*
 * Saves the game's data to the cloud or loads it back, as a chain of message boxes and callbacks.
 * Both paths ask a question, create a SocialCloud and sign in, then hand it to upload or download.
 * Upload saves and reports the result, while download first checks that a save exists, then loads
 * it and leads to a restart. A callback that still needs the cloud holds its own shared pointer to
 * it. A scene block that one step sets has to be lifted on each way out.
 */
#include "game/ui/lobby/option/CloudDataController.h"

#include "game/helper/GameMsgHelper.h"
#include "game/settings/AppSettings.h"
#include "game/settings/GameSettings.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/world/messages/GameMsg.h"
#include "zelnor/common/Logx.h"
#include "zelnor/platform/social/SocialCloud.h"
#include "zelnor/ui/window/UIMsgBox.h"

namespace Game {

namespace {

using Cloud = std::shared_ptr<SocialCloud>;

void setBlock(bool isBlock) {
    GameMsgHelper::instance()->add(std::make_shared<SetActiveSceneBlockMsg>(isBlock));
}

Ref<UIMsgBox> inform(std::string body, UICallback callback = {}) {
    return GameUIHelper::getInstance()->openCenterMsgBox(StringHelper::get("information"), std::move(body),
                                                         std::move(callback));
}

void reportError(std::string body) {
    GameUIHelper::getInstance()->openCenterMsgBox(StringHelper::get("error"), std::move(body));
}

// onSignedIn is a plain function pointer, so the callbacks can simply copy it. It runs only after
// a successful login.
void initCloudData(void (*onSignedIn)(const Cloud&)) {
    Logx::trace("initCloudData");
    const Cloud cloud = SocialCloud::create();
    cloud->initialize(GameSettings::instance()->app().cloudFileName, AESSettings::instance()->localData);
    // This check comes before the block is set, so the early return has nothing to lift.
    if (!cloud->isLoggedIn()) {
        inform(StringHelper::get("must_be_logged_in_googleplay"));
        return;
    }
    Logx::trace("isLoggedIn true");
    setBlock(true);
    cloud->login(false, [=](bool isSuccess, const std::string& error) {
        Logx::trace("cloud login {0}", isSuccess);
        // Lifted on success and failure alike; download sets the block again for its own wait.
        setBlock(false);
        if (isSuccess)
            onSignedIn(cloud);
        else
            inform(StringHelper::get("social_login_fail", error));
    });
}

void confirm(std::string question, void (*onSignedIn)(const Cloud&)) {
    GameUIHelper::getInstance()->openOkCancelMsgBox(StringHelper::get("information"), std::move(question),
                                                    [onSignedIn] { initCloudData(onSignedIn); });
}

void upload(const Cloud& cloud) {
    const auto onSaved = [](SocialCloud::eResult result) {
        if (result == SocialCloud::eResult::SUCCESS)
            inform(StringHelper::get("data_save_ok"));
        else
            reportError(StringHelper::get("data_save_error"));
    };
    cloud->save(onSaved, false);
}

void onLoaded(SocialCloud::eResult result) {
    setBlock(false);
    if (result != SocialCloud::eResult::SUCCESS)
        return reportError(StringHelper::get("data_load_error"));
    // The screens still show the old save, so there is no way on but the restart.
    const auto restart = [] { GameUIHelper::getInstance()->openRestartWindow(false); };
    const Ref<UIMsgBox> box = inform(StringHelper::get("data_load_ok"), restart);
    // The back action gets the same restart as the box's own callback.
    box->setBackCallback(restart);
    box->setPause(true);
}

void download(const Cloud& cloud) {
    setBlock(true);
    cloud->getSavedDataTime([cloud](const std::optional<std::string>& savedDataTime) {
        // No value and an empty string both count as no save, so load is not called and the block
        // is lifted here instead of in onLoaded.
        if (savedDataTime && !savedDataTime->empty())
            return cloud->load(onLoaded);
        setBlock(false);
        inform(StringHelper::get("no_saved_cloud_data"));
    });
}

} // namespace

void CloudDataController::save() {
    confirm(StringHelper::get("save_cloud_data"), upload);
}

void CloudDataController::load() {
    confirm(StringHelper::get("load_cloud_data"), download);
}

} // namespace Game
