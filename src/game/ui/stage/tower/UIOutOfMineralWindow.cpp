/*
 * Offers minerals for watching an ad, with a wait between gifts. The seconds left are kept in
 * StageHelper, so they outlive the window: initialize() resumes the wait from there and Dispose()
 * writes the rest back. A watched ad leads to a request, and a granted gift starts the full wait
 * anew.
 */
#include "game/ui/stage/tower/UIOutOfMineralWindow.h"

#include "game/platform/GameAdHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/BattlePackets.h"
#include "game/table/GameTableHelper.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/stage/StageScreenAids.h"
#include "game/world/StageHelper.h"
#include "game/world/messages/SetCurrencyItemMsg.h"

namespace Game {

REGISTER_COMPONENT(UIOutOfMineralWindow);

namespace {

float totalCoolTime() {
    return rowOf<GameSettingRow>(GameSettingRow::eType::AdGetMineralCoolTime)->toFloatValue();
}

} // namespace

void UIOutOfMineralWindow::describe(Fields<UIOutOfMineralWindow>& f) {
    using Self = UIOutOfMineralWindow;
    f("m_mineralIcon", &Self::m_mineralIcon)("m_adMineral", &Self::m_adMineral)("m_adButton", &Self::m_adButton);
    f("m_adCoolTime", &Self::m_adCoolTime)("m_text", &Self::m_text);
    f.method("onAd", &Self::onAd);
}

void UIOutOfMineralWindow::Dispose() {
    // Saves what is left of a running wait, so the next opening continues from there and not from
    // the value read at this one.
    if (m_adCoolTime->isCoolTime())
        StageHelper::instance().setAdGetMineralCoolTime(static_cast<float>(m_adCoolTime->currentSecond()));
    setStagePause(false);
    UIGameWindow::Dispose();
}

void UIOutOfMineralWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    setAdMineral();
    checkAdCoolTime();
    setStagePause(true);
    setText();
}

void UIOutOfMineralWindow::setCoolTime() {
    StageHelper::instance().setAdGetMineralCoolTime(totalCoolTime());
}

void UIOutOfMineralWindow::setAdMineral() {
    const int amount = gameSettingValue(GameSettingRow::eType::AdMineral);
    m_adMineral->text = StringHelper::toString(amount, "N0");
}

void UIOutOfMineralWindow::setText() {
    m_text->text = StringHelper::get("out_of_mineral_no_ads");
}

void UIOutOfMineralWindow::checkAdCoolTime() {
    const float left = StageHelper::instance().adGetMineralCoolTime();
    setActiveCoolTime(left > 0);
    if (left <= 0)
        return;
    // Clearing the stored wait matters as much as freeing the button: otherwise the next opening
    // would find the old value and start waiting again.
    const UICallback onEnd = boundTo(this, [this] {
        setActiveCoolTime(false);
        StageHelper::instance().setAdGetMineralCoolTime(0);
    });
    // The last argument is the time already served: with a total of 60 seconds and 45 left, the
    // timer starts 15 seconds in.
    m_adCoolTime->start(totalCoolTime(), onEnd, formatWholeSeconds, true, totalCoolTime() - left);
}

void UIOutOfMineralWindow::setActiveCoolTime(bool isActive) {
    // Button and timer take turns, so no ad can be started while the wait runs.
    m_adButton->setInteractable(!isActive);
    m_adCoolTime->object().setActive(isActive);
}

void UIOutOfMineralWindow::onAd() {
    GameAdHelper::getInstance()->showReward([this](bool isSuccess) {
        // An ad that does not succeed changes nothing, and the window stays open for another try.
        if (isSuccess)
            requestReceiveAdMineral();
    });
}

void UIOutOfMineralWindow::requestReceiveAdMineral() {
    GameLocalDataHelper::getInstance()->request(Req_ReceiveAdMineral{}, [this](const Res_ReceiveAdMineral& res) {
        if (res.mineral) {
            // Just stores the full wait; no timer is started, as the window is about to close.
            setCoolTime();
            SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.mineral, m_mineralIcon);
            // UITowerPanelRepair listens for this message and checks its button again.
            sendMessage(eUIMessage::UpdateCurrency, eCurrency::Mineral, res.mineral);
        }
        // Runs with or without a gift, so an answer that brings no minerals also closes the
        // window.
        onClose();
    });
}

} // namespace Game
