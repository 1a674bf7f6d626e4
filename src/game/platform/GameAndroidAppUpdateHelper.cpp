/*
 * Checks for a newer app version and, if there is one, asks the player whether to open the store.
 * Start-up waits on the callback, which runs if there is no update or if the player declines.
 */
#include "game/platform/GameAndroidAppUpdateHelper.h"

#include "engine/app/Application.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "zelnor/platform/device/AndroidAppUpdateHelper.h"
#include "zelnor/system/SystemHelper.h"

namespace Game {

void GameAndroidAppUpdateHelper::check(Component& owner, UICallback notUpdateCallback) {
    // The callback is captured by value, so it stays valid if the answer arrives after check has
    // returned.
    AndroidAppUpdateHelper::check(owner, [notUpdateCallback](bool isUpdateAvailable) {
        if (isUpdateAvailable)
            openUpdateMsgBox(notUpdateCallback);
        else
            notUpdateCallback();
    });
}

void GameAndroidAppUpdateHelper::openUpdateMsgBox(const UICallback& notUpdateCallback) {
    const auto openStore = [] { SystemHelper::openMarket(Application::current().options().identifier); };
    GameUIHelper::getInstance()
        ->openOkCancelMsgBox(StringHelper::get("information"), StringHelper::get("app_update"), openStore,
                             notUpdateCallback)
        ->setBackCallback(notUpdateCallback);
}

} // namespace Game
