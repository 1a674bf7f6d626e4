/*
 * Lets the player watch a rewarded ad to raise the energy maximum. A click outside the cooldown
 * shows the ad, a successful ad sends the request, and a successful reply counts the raise, passes
 * on the new maximum, and then either hides the button or starts the cooldown. The tooltip takes a
 * path of its own, gated by the tutorial and a stored count of showings.
 */
#include "game/ui/stage/energy/UIIncMaxEnergyAd.h"

#include "game/platform/GameAdHelper.h"
#include "game/platform/GameFirebaseHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/AccountPackets.h"
#include "game/server/packet/BattlePackets.h"
#include "game/settings/GameSettings.h"
#include "game/text/StringHelper.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/stage/StageScreenAids.h"

namespace Game {

REGISTER_COMPONENT(UIIncMaxEnergyAd);

void UIIncMaxEnergyAd::describe(Fields<UIIncMaxEnergyAd>& f) {
    using Self = UIIncMaxEnergyAd;
    f("m_max", &Self::m_max)("m_toolTip", &Self::m_toolTip)("m_coolTime", &Self::m_coolTime);
    f.method("onClick", &Self::onClick);
}

void UIIncMaxEnergyAd::initialize() {
    m_max->text = StringHelper::get("max") + "+";
    setActiveCoolTime(false);
}

void UIIncMaxEnergyAd::showToolTip() {
    if (isDisableIncMaxEnergy())
        return;
    isEnableShowToolTip([this](bool isShow) {
        if (isShow)
            loadToolTip();
    });
}

// Answers through the callback: at once with false during the stage tutorial, otherwise when the
// reply arrives. A failed reply does not call back, so no tooltip appears.
void UIIncMaxEnergyAd::isEnableShowToolTip(const std::function<void(bool)>& callback) {
    if (UITutorialHelper::isActiveStageTutorial())
        return callback(false);
    const auto server = GameLocalDataHelper::getInstance();
    server->request(Req_GetIncMaxEnergyToolTipShowCount{}, [&](const Res_GetIncMaxEnergyToolTipShowCount& res) {
        if (!res.isSuccess())
            return;
        const bool isShow = res.count < GameSettings::instance()->battle().incMaxEnergyToolTipShowCount;
        // The showing is counted before the callback runs. With a limit of 3, stored counts 0, 1
        // and 2 show the tooltip and 3 does not.
        if (isShow)
            server->request(Req_SetIncMaxEnergyToolTipShowCount{});
        callback(isShow);
    });
}

void UIIncMaxEnergyAd::loadToolTip() {
    UIToolTip::Data data;
    data.text = StringHelper::get("energy_tooltip", gameSettingValue(GameSettingRow::eType::IncMaxEnergyValue));
    data.anchor = m_toolTip.arrowAnchor;
    data.closeTime = m_toolTip.showTime;
    GameUIHelper::getInstance()->loadToolTip(m_toolTip.rootObject, data);
}

void UIIncMaxEnergyAd::onClick() {
    if (m_coolTime->isCoolTime())
        return;
    GameAdHelper::getInstance()->showReward(boundTo(this, [this](bool isSuccess) {
        if (isSuccess)
            requestIncMaxEnergy();
    }));
}

void UIIncMaxEnergyAd::requestIncMaxEnergy() {
    GameLocalDataHelper::getInstance()->request(Req_IncMaxEnergy{}, [this](const Res_IncMaxEnergy& res) {
        if (!res.isSuccess())
            return;
        // Counted before the check below, so that the last permitted raise hides the button
        // instead of starting a cooldown: with a limit of 3, the third success makes 3 >= 3.
        ++m_incCount;
        sendMessage(eUIMessage::UpdateMaxEnergy, res.maxEnergy);
        GameFirebaseHelper::instance().logAdEnergyMax();
        if (isDisableIncMaxEnergy())
            object().setActive(false);
        else
            startCoolTime();
    });
}

bool UIIncMaxEnergyAd::isDisableIncMaxEnergy() const {
    return m_incCount >= gameSettingValue(GameSettingRow::eType::EnableIncMaxEnergyCount);
}

void UIIncMaxEnergyAd::startCoolTime() {
    setActiveCoolTime(true);
    const auto seconds = static_cast<float>(gameSettingValue(GameSettingRow::eType::AdEnergyChargeCoolTime));
    m_coolTime->start(seconds, boundTo(this, [this] { setActiveCoolTime(false); }), formatWholeSeconds);
}

} // namespace Game
