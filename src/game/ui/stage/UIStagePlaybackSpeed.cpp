/*
 * Switches the battle between normal and double speed for holders of an active premium pass, and
 * shows others a notice. The chosen speed is kept in StageHelper, while the time scale follows it
 * only when time is not paused.
 */
#include "game/ui/stage/UIStagePlaybackSpeed.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalSeasonPass.h"
#include "game/server/packet/SeasonPassPackets.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

REGISTER_COMPONENT(UIStagePlaybackSpeed);

void UIStagePlaybackSpeed::describe(Fields<UIStagePlaybackSpeed>& f) {
    using Self = UIStagePlaybackSpeed;
    f("m_oneSpeed", &Self::m_oneSpeed)("m_twoSpeed", &Self::m_twoSpeed)("m_needPremiumPass", &Self::m_needPremiumPass);
    f("m_showNeedPremiumPassTime", &Self::m_showNeedPremiumPassTime);
    f.method("onClick", &Self::onClick);
}

void UIStagePlaybackSpeed::onStarted() {
    m_needPremiumPass->setActive(false);
    setPlaybackSpeed(eStagePlaybackSpeed::One);
    requestGetSeasonPass();
}

void UIStagePlaybackSpeed::requestGetSeasonPass() {
    GameLocalDataHelper::getInstance()->request(Req_GetSeasonPass{}, [this](const Res_GetSeasonPass& res) {
        // A failed request leaves the flag as it was.
        if (res.isSuccess())
            m_isActivePremium = res.seasonPass->isActivePremium();
    });
}

void UIStagePlaybackSpeed::setPlaybackSpeed(eStagePlaybackSpeed playbackSpeed) {
    StageHelper::instance().setPlaybackSpeed(playbackSpeed);
    const bool isDouble = playbackSpeed == eStagePlaybackSpeed::Two;
    m_oneSpeed->setActive(!isDouble);
    m_twoSpeed->setActive(isDouble);
    // Writing a scale of 1 or 2 during a pause would set time running again.
    if (!TimeHelper::isPause())
        TimeHelper::writeTimeScale(isDouble ? 2 : 1);
}

void UIStagePlaybackSpeed::onClick() {
    using enum eStagePlaybackSpeed;
    if (TimeHelper::isPause())
        return;
    if (m_isActivePremium)
        return setPlaybackSpeed(StageHelper::instance().playbackSpeed() == One ? Two : One);
    // Stops the wait of an earlier notice, which would hide the new one too soon. With a time of 2
    // seconds, taps at 0 and 1 keep it up until 3, not 2.
    stopAllRoutines();
    startRoutine(coShowNeedPremiumPass());
}

Routine UIStagePlaybackSpeed::coShowNeedPremiumPass() {
    m_needPremiumPass->setActive(true);
    co_await waitSeconds(m_showNeedPremiumPassTime);
    m_needPremiumPass->setActive(false);
}

} // namespace Game
