/*
 * Runs three lobby buttons that request their state when they start, show it once the answer
 * arrives, and act on it when clicked. The account level can also change later through a message
 * that ends in the same setter. The idle button decides what a click does from the status left by
 * the last answer or by the end of its countdown, while the stage button goes to the stage it was
 * last given.
 */
#include "game/ui/lobby/screen/LobbyButtons.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/AFKPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/lobby/LobbyWidgets.h"

namespace Game {

REGISTER_COMPONENT(UIAccount);
REGISTER_COMPONENT(UILobbyAfkButton);
REGISTER_COMPONENT(UIWorldMapQuickBattle);

void UIAccount::describe(Fields<UIAccount>& f) {
    f("m_level", &UIAccount::m_level);
    f.method("onClick", &UIAccount::onClick);
}

void UIAccount::onCreated() {
    registMessage(eUIMessage::UpgradeAccount, &UIAccount::setLevel);
}

void UIAccount::onStarted() {
    GameLocalDataHelper::getInstance()->requestGetAccountLevel([this](int level) { setLevel(level); });
}

void UIAccount::onClick() {
    GameUIHelper::getInstance()->openAccountWindow();
}

void UIAccount::setLevel(int level) {
    m_level->text = StringHelper::toLevel(level);
}

void UILobbyAfkButton::describe(Fields<UILobbyAfkButton>& f) {
    f("m_coolTime", &UILobbyAfkButton::m_coolTime);
    f.method("onClick", &UILobbyAfkButton::onClick);
}

void UILobbyAfkButton::onStarted() {
    GameLocalDataHelper::getInstance()->request(Req_GetAFKStatus{}, [this](const Res_GetAFKStatus& res) {
        // A failed request leaves m_status at its initial EnablePlay, so a click still asks to
        // enter.
        if (!res.isSuccess())
            return;
        m_status = res.status;
        // CoolTime is the one status that shows the countdown; for the others the gauge is hidden
        // and never started.
        const bool isResting = m_status == LocalAFKData::eStatus::CoolTime;
        m_coolTime->object().setActive(isResting);
        if (isResting)
            m_coolTime->start(res.coolTime, res.startTime, boundTo(this, [this] { endCoolTime(); }));
    });
}

void UILobbyAfkButton::onClick() {
    // During the cool time a click offers the start-now window instead of entering. A status other
    // than these two makes the click do nothing.
    if (m_status == LocalAFKData::eStatus::CoolTime)
        GameUIHelper::getInstance()->openGameWindow(eResource::UIStartAFKNowWindow, eUILayer::Medium);
    else if (m_status == LocalAFKData::eStatus::EnablePlay)
        GameLocalDataHelper::getInstance()->requestEnterAFK();
}

// Changes the status locally without a new request, so the next click takes the EnablePlay branch.
void UILobbyAfkButton::endCoolTime() {
    m_coolTime->object().setActive(false);
    m_status = LocalAFKData::eStatus::EnablePlay;
}

void UIWorldMapQuickBattle::describe(Fields<UIWorldMapQuickBattle>& f) {
    f("m_name", &UIWorldMapQuickBattle::m_name);
    f.method("onClick", &UIWorldMapQuickBattle::onClick);
}

void UIWorldMapQuickBattle::onStarted() {
    requestQuickBattleStageId([this](int stageId) { setStage(stageId); });
}

void UIWorldMapQuickBattle::onClick() {
    goToStage(m_stageId);
}

// Stores the id together with the name, so the label and the click's destination agree.
void UIWorldMapQuickBattle::setStage(int stageId) {
    m_stageId = stageId;
    m_name->text = rowOf<StageRow>(stageId)->getName();
}

} // namespace Game
