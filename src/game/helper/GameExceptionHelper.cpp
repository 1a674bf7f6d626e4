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

// The store's own words after the sentence that opens every failed save, such as "database or disk is full".
std::string saveFailureReason(std::string_view condition) {
    condition.remove_prefix(Preferences::saveFailure.size());
    const auto first = condition.find_first_not_of(" (");
    const auto last = condition.find_last_not_of(" ).");
    return first == std::string_view::npos || last < first ? std::string()
                                                           : std::string(condition.substr(first, last - first + 1));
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
        const std::string body =
            StringHelper::toFormat(StringHelper::get("save_failure_quit"), saveFailureReason(condition));
        m_boxes[condition] =
            GameUIHelper::getInstance()->openCenterMsgBox(StringHelper::get("information"), body, quitApplication);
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
