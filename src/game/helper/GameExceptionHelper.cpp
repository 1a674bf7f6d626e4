#include "game/helper/GameExceptionHelper.h"

#include "engine/core/MainThread.h"
#include "engine/platform/Preferences.h"
#include "game/settings/AppSettings.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "zelnor/common/Debugx.h"
#include "zelnor/platform/social/CloudDataParser.h"
#include "zelnor/scene/UIScene.h"

namespace Game {
namespace {

// The store's own words stay in the log: the player is told what to do.
std::string saveFailureText() {
    const auto& failure = service<Preferences>().lastFailure();
    if (!failure || !failure->isDiskFull)
        return StringHelper::get("save_failure_quit");
    constexpr std::uintmax_t megabyte = 1 << 20;
    const auto megabytes = static_cast<std::int64_t>((failure->roomNeeded + megabyte - 1) / megabyte);
    return StringHelper::get("save_failure_disk_full", megabytes);
}

} // namespace

void GameExceptionHelper::sendDataMail(const std::string& condition, const std::string& stackTrace) const {
    const Crypto& pair = AESSettings::instance()->localData;
    sendMail(condition, stackTrace, CloudDataParser::getData(pair.iv, pair.key, false));
}

void GameExceptionHelper::openSendMailMsgBox(const std::string& condition, const std::string& stackTrace) {
    // Not now: the entry may come from the middle of a change to the window stack.
    service<MainThread>().post([this, condition, stackTrace = checkStackTrace(stackTrace)] {
        try {
            openReportBox(condition, stackTrace);
        } catch (const std::exception& error) {
            Logx::error("The report box could not be opened: {0}", error.what());
        }
    });
}

void GameExceptionHelper::openReportBox(const std::string& condition, const std::string& stackTrace) {
    if (GameUIHelper::isNullInstance() || !UIScene::instance() || m_boxes[condition])
        return;
    // Not a fault to report, but something that only the player can put right. Quitting tries the save once more.
    if (condition.starts_with(Preferences::saveFailure)) {
        m_boxes[condition] = GameUIHelper::getInstance()->openCenterMsgBox(StringHelper::get("information"),
                                                                           saveFailureText(), quitApplication);
        return;
    }
    const auto report = [this, condition, stackTrace] {
        quitApplication();
        if (Debugx::isActive())
            sendDataMail(condition, stackTrace);
        else
            sendMail(condition, stackTrace);
    };
    m_boxes[condition] = GameUIHelper::getInstance()->openOkCancelMsgBox(
        StringHelper::get("information"), StringHelper::get("system_exception_msg"), report, quitApplication);
}

void GameExceptionHelper::openEditorMsgBox(const std::string&, const std::string&) {
    GameUIHelper::getInstance()->openCenterMsgBox(StringHelper::get("information"),
                                                  StringHelper::get("system_exception_msg"), quitApplication);
}

} // namespace Game
