/*
 * Runs the defeat window: it reports the wave reached, offers to continue for gems, and shows tips
 * that lead to lobby windows. Setup starts with the base window, then prices the continue, checks
 * the count and the gems, and lets the tutorial hide the choices at the end. A confirmed continue
 * goes out as a request, and its reply updates the gem display and sets the close status.
 */
#include "game/ui/stage/result/UIBattleFailWindow.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalChapter.h"
#include "game/server/packet/BattlePackets.h"
#include "game/settings/GameSettings.h"
#include "game/table/AllTables.h"
#include "game/table/GameTableHelper.h"
#include "game/text/StringHelper.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/stage/StageScreenAids.h"
#include "game/world/StageHelper.h"
#include "game/world/messages/SetCurrencyItemMsg.h"
#include "game/world/stage/WaveSystem.h"

namespace Game {

REGISTER_COMPONENT(UIBattleFailBattleTip);
REGISTER_COMPONENT(UIBattleFailWindow);

void UIBattleFailBattleTip::LockContent::check(int lastClearStageId) const {
    const auto status = tableOf<UnlockContentTable>().getStatus(type, lastClearStageId);
    // The unlocking stage is looked up only for locked content; for open content the overlay is
    // just hidden.
    rootObject->setActive(status.isLock);
    if (status.isLock)
        desc->text = StringHelper::get("unlock_clear_stage", rowOf<StageRow>(status.unlockStageId)->getName());
}

void UIBattleFailBattleTip::describe(Fields<UIBattleFailBattleTip>& f) {
    using Self = UIBattleFailBattleTip;
    f("m_heroItemLock", &Self::m_heroItemLock)("m_soldierUpgradeLock", &Self::m_soldierUpgradeLock);
    f.method("onMove", &Self::onMove);
}

void UIBattleFailBattleTip::initialize(Ref<UIBattleResultWindow> window) {
    m_window = window;
    GameLocalDataHelper::getInstance()->requestGetStageStatus([this](std::shared_ptr<LocalStageStatus> status) {
        m_heroItemLock.check(status->lastClearStageId());
        m_soldierUpgradeLock.check(status->lastClearStageId());
    });
}

void UIBattleFailBattleTip::onMove(int tip) {
    // Relies on the enum order: values from OpenHeroWindow to OpenOrganizeWindow, both included,
    // pass, and other numbers are ignored before the cast.
    if (tip >= toInt(eLobbyEnterActivate::OpenHeroWindow) && tip <= toInt(eLobbyEnterActivate::OpenOrganizeWindow))
        m_window->onLobby(static_cast<eLobbyEnterActivate>(tip));
}

void UIBattleFailWindow::describe(Fields<UIBattleFailWindow>& f) {
    using Self = UIBattleFailWindow;
    f("m_continueGemText", &Self::m_continueGemText)("m_continue", &Self::m_continue);
    f("m_lobby", &Self::m_lobby)("m_battleTip", &Self::m_battleTip);
    f.method("onContinue", &Self::onContinue);
}

void UIBattleFailWindow::initialize(const UIWidgetData& data) {
    UIBattleResultWindow::initialize(data);
    setResultText(StringHelper::get("fail_wave_desc", WaveSystem::instance()->wave()));
    // Stored before checkContinue, whose reply compares the gems with it.
    m_continueGem = gameSettingValue(GameSettingRow::eType::ContinueBattleGem);
    m_continueGemText->text = StringHelper::toNeedCurrency(m_continueGem);
    m_battleTip->initialize(this);
    checkContinue();
    checkSoldierTutorial();
}

// The first battle can only be tried again.
void UIBattleFailWindow::checkSoldierTutorial() {
    if (!UITutorialHelper::isSoldierBattle())
        return;
    // With the other choices hidden, the status is set in advance so that the window ends in a
    // retry.
    m_closeStatus = eCloseStatus::Retry;
    m_continue->setActive(false);
    m_lobby->setActive(false);
    m_battleTip->object().setActive(false);
}

void UIBattleFailWindow::checkContinue() {
    const int limit = gameSettingValue(GameSettingRow::eType::ContinueBattleCount);
    // Once the limit is used up the gems are not asked for: with a limit of 1, a count of 0 goes
    // on and a count of 1 disables the button.
    if (StageHelper::instance().continueCount() >= limit)
        return m_continue->setInteractable(false);
    GameLocalDataHelper::getInstance()->requestGetCurrency(eCurrency::Gem, [this](std::int64_t gems) {
        // Holding exactly the price is enough: 50 gems pay for a price of 50. The button and the
        // price colour use the same test.
        m_continue->setInteractable(gems >= m_continueGem);
        m_continueGemText->color = GameSettings::instance()->common().getCurrencyColor(gems >= m_continueGem);
    });
}

void UIBattleFailWindow::onContinue() {
    GameUIHelper::getInstance()->openOkCancelMsgBox(StringHelper::get("continue_battle"),
                                                    StringHelper::get("revive_castle_continue_battle"),
                                                    boundTo(this, [this] { requestContinueBattle(); }));
}

void UIBattleFailWindow::requestContinueBattle() {
    GameLocalDataHelper::getInstance()->request(Req_ContinueBattle{}, [this](const Res_ContinueBattle& res) {
        // On failure neither the gem display nor the close status changes.
        if (!res.isSuccess())
            return;
        SetCurrencyItemMsg::post(eUICurrencyPosition::Window, res.gem);
        setCloseStatus(eCloseStatus::Continue);
    });
}

} // namespace Game
