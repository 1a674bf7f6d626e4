/*
 * Requests the season pass on each selection of the tab and hands it to the reward and experience
 * parts. The first success goes through initialize, later ones through reset, which the
 * ResetSeasonPass message also reaches without a request. A pass with id 0 is logged and given to
 * neither part.
 */
#include "game/ui/lobby/season/UISeasonPassTabContent.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/SeasonPassPackets.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "zelnor/common/Logx.h"

namespace Game {

REGISTER_COMPONENT(UISeasonPassTabContent);

void UISeasonPassTabContent::onCreated() {
    registMessage(eUIMessage::ResetSeasonPass, &UISeasonPassTabContent::reset);
}

void UISeasonPassTabContent::select() {
    GameLocalDataHelper::getInstance()->request(Req_GetSeasonPass{}, [this](const auto& res) {
        if (!res.isSuccess())
            return;
        // The exchange yields the old flag: false on the first success, true from then on. A
        // failed request has returned before this and leaves the flag as it was.
        if (std::exchange(m_isInitialized, true))
            reset(res.seasonPass);
        else
            initialize(res.seasonPass);
    });
}

void UISeasonPassTabContent::initialize(const std::shared_ptr<LocalSeasonPass>& seasonPass) {
    if (seasonPass->id() == 0)
        return Logx::error("Failed season pass initialize, season pass id is zero");
    m_reward->initialize(seasonPass);
    m_exp->initialize(seasonPass);
    UITutorialHelper::check({eTutorialId::SeasonPass});
}

void UISeasonPassTabContent::reset(const std::shared_ptr<LocalSeasonPass>& seasonPass) {
    if (seasonPass->id() == 0)
        return Logx::error("Failed season pass reset, season pass id is zero");
    m_reward->reset(seasonPass);
    m_exp->initialize(seasonPass);
}

} // namespace Game
