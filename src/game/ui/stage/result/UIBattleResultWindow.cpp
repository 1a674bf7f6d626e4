/*
 * Shows how a battle ended, has its rewards granted and starts what comes next. Setup hands the
 * stage, the difficulty and the outcome to the reward list. The buttons and the back key all end
 * in setCloseStatus, which requests the battle's end before it closes the window, unless that was
 * already done or the battle goes on. Dispose then calls leave, which turns the stored status into
 * a scene or a stage state.
 */
#include "game/ui/stage/result/UIBattleResultWindow.h"

#include "game/helper/GameMsgHelper.h"
#include "game/platform/GameFirebaseHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalChapter.h"
#include "game/server/packet/BattlePackets.h"
#include "game/server/packet/ChapterPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/ui/stage/result/UIBattleResultScrollView.h"
#include "game/world/messages/SetCurrencyItemMsg.h"
#include "game/world/scene/GameSceneHelper.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

REGISTER_COMPONENT(UIBattleResultWindow);

void UIBattleResultWindow::describe(Fields<UIBattleResultWindow>& f) {
    using Self = UIBattleResultWindow;
    f("skeletonAnimation", &Self::skeletonAnimation)("m_resultText", &Self::m_resultText);
    f("m_closeDelay", &Self::m_closeDelay)("m_scrollView", &Self::m_scrollView);
    f.method("onRetry", &Self::onRetry);
    f.method("onLobby", static_cast<void (Self::*)()>(&Self::onLobby));
}

void UIBattleResultWindow::Dispose() {
    // One that goes down with its scene leads nowhere.
    const bool isLeaving = isClosing();
    // The closing flag is read before this call, so that the teardown in the base class cannot
    // change the answer.
    UIGameWindow::Dispose();
    if (isLeaving)
        leave();
}

void UIBattleResultWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    m_stageId = data.as<UIBattleResultWindowData>().stageId;
    m_difficulty = data.as<UIBattleResultWindowData>().difficulty;

    UIBattleResultScrollView::Data rewards;
    rewards.stageId = m_stageId;
    rewards.isSuccess = isSuccess();
    rewards.difficulty = m_difficulty;
    rewards.window = this;
    // The list has to be filled before an exit is chosen, because requestEndBattle reads the
    // random reward back from it.
    m_scrollView->initialize(rewards);

    skeletonAnimation->play(enumName(eSkeletonMotion::Birth), false);
    skeletonAnimation->queue(enumName(eSkeletonMotion::Idle), true);
    // Back to normal speed, whatever time scale the battle ended at.
    TimeHelper::writeTimeScale(1);
    GameFirebaseHelper::instance().logStageResultEvent(m_stageId, m_difficulty, isSuccess());
}

// Repeats the last status chosen, which is Lobby at first, and does nothing while m_block is
// active.
void UIBattleResultWindow::back() {
    if (!m_block->isActive())
        setCloseStatus(m_closeStatus);
}

void UIBattleResultWindow::onLobby(eLobbyEnterActivate lobbyEnterActivate) {
    // Stored before the exit starts, since leave passes it on to the lobby.
    m_lobbyEnterActivate = lobbyEnterActivate;
    onLobby();
}

// Continue skips the request, as the battle is not over yet. Once the rewards are received the
// window closes at once; otherwise it closes m_closeDelay after a successful response.
void UIBattleResultWindow::setCloseStatus(eCloseStatus status) {
    m_closeStatus = status;
    if (status == eCloseStatus::Continue || m_isRecvReward)
        onClose();
    else
        requestEndBattle(false, [this] { onClose(m_closeDelay); });
}

void UIBattleResultWindow::requestEndBattle(bool isShowAd, const UICallback& callback) {
    const Req_EndBattle request{.isSuccess = isSuccess(),
                                .isShowAd = isShowAd,
                                .randRewardItemId = m_scrollView->randRewardItemId(),
                                .randRewardItemCount = m_scrollView->randRewardItemCount()};
    GameLocalDataHelper::getInstance()->request(request, [&](const Res_EndBattle& res) {
        // After a failed response the callback does not run and m_isRecvReward stays false, so the
        // window stays open and the next choice sends the request again.
        if (!res.isSuccess())
            return;
        m_isRecvReward = true;
        m_isNewStageOpen = res.isNewStageOpen;
        SetCurrencyItemMsg::post(eUICurrencyPosition::Window, res.gold, m_scrollView->object());
        callIfSet(callback);
    });
}

void UIBattleResultWindow::setDoubleCount() {
    for (const auto& item : m_scrollView->getItemEnumerator<UIBattleResultScrollItem>())
        item->setDoubleCount();
}

void UIBattleResultWindow::leave() const {
    switch (m_closeStatus) {
    case eCloseStatus::Retry:
        return GameMsgHelper::instance()->setStageSceneState(eStageSceneState::Retry, Args(!isSuccess()));
    case eCloseStatus::NextStage: return enterNextStage();
    case eCloseStatus::Continue: return GameMsgHelper::instance()->setStageSceneState(eStageSceneState::Continue);
    case eCloseStatus::Lobby:
        LobbySceneLoadData data;
        data.isShowLastStage = m_isNewStageOpen;
        data.lobbyEnterActivate = m_lobbyEnterActivate;
        data.isFail = !isSuccess();
        return GameSceneHelper::getInstance()->loadLobbyScene(data);
    }
}

void UIBattleResultWindow::enterNextStage() const {
    const int nextId = rowOf<StageRow>(m_stageId)->nextId();
    const auto server = GameLocalDataHelper::getInstance();
    server->request(Req_GetStageProgress{.stageId = nextId}, [&](const Res_GetStageProgress& res) {
        if (!res.isSuccess())
            return;
        // One step above the last difficulty cleared on the next stage, capped at Hard: a player
        // who has cleared Hard there plays Hard again.
        const int next = std::min(toInt(res.stageProgress->lastClearDifficulty()) + 1, toInt(eStageDifficulty::Hard));
        server->enterStage(nextId, static_cast<eStageDifficulty>(next));
    });
}

} // namespace Game
