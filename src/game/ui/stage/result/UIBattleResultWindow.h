/*
 * Declares the window shared by the outcomes of a battle, with the hooks a derived window builds
 * on. A derived class overrides isSuccess, and the base reads it for the reward list, the request
 * and the exit. An exit is first stored as a close status and carried out only when the window is
 * disposed of.
 */
#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/ui/Label.h"
#include "game/ui/common/window/UIGameWindow.h"
#include "game/world/scene/GameSceneLoadData.h"

namespace Game {

class UIBattleResultScrollView;

struct UIBattleResultWindowData : UIGameWindowData {
    int stageId = 0;
    eStageDifficulty difficulty = eStageDifficulty::None;
};

// The only road out of a finished battle. The rewards are granted as the player leaves it, and its close status says
// where to.
class UIBattleResultWindow : public UIGameWindow {
public:
    NESTED_ENUM(eCloseStatus, Retry, NextStage, Lobby, Continue);
    NESTED_ENUM(eSkeletonMotion, Birth, Idle);

    static void describe(Fields<UIBattleResultWindow>& f);

    void Dispose() override;
    void initialize(const UIWidgetData& data) override;
    void back() override;
    // A defeat unless overridden. It is already called during initialize, so an override must not
    // depend on state set up after the base call.
    virtual bool isSuccess() const { return false; }

    void onRetry() { setCloseStatus(eCloseStatus::Retry); }
    void onLobby() { setCloseStatus(eCloseStatus::Lobby); }
    void onLobby(eLobbyEnterActivate lobbyEnterActivate);
    void setCloseStatus(eCloseStatus status);

    int stageId() const { return m_stageId; }
    eStageDifficulty difficulty() const { return m_difficulty; }

protected:
    // Without a callback the window stays open after the rewards are granted.
    void requestEndBattle(bool isShowAd, const UICallback& callback = {});
    void setDoubleCount();
    void setResultText(std::string text) { m_resultText->text = std::move(text); }
    const UIBattleResultScrollView& rewards() const { return *m_scrollView; }

    // Where the back key leads, until a button chooses.
    eCloseStatus m_closeStatus = eCloseStatus::Lobby;

private:
    void leave() const;
    void enterNextStage() const;

    Ref<Skeleton> skeletonAnimation;
    Ref<Label> m_resultText;
    float m_closeDelay = 1;
    Ref<UIBattleResultScrollView> m_scrollView;
    int m_stageId = 0;
    eStageDifficulty m_difficulty = eStageDifficulty::None;
    bool m_isNewStageOpen = false;
    // Set by a successful response, so that leaving later does not request the rewards twice.
    bool m_isRecvReward = false;
    eLobbyEnterActivate m_lobbyEnterActivate = eLobbyEnterActivate::None;
};

} // namespace Game
