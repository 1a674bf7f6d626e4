/*
 * Covers the wait between the stage intro and the battle. The countdown hides itself when created,
 * shows itself on the message that the intro has ended, and starts to run when
 * onAnimationStartEvent() calls start(). A countdown that runs out and a press of the start button
 * both end in requestBeginBattle(). UIStageReady::beginBattle() then stops the countdown, so a
 * player who was quicker than the clock does not leave it running.
 */
#include "game/ui/stage/UIStageReady.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/stage/StageScreenAids.h"
#include "game/world/scene/GameSceneHelper.h"

namespace Game {

REGISTER_COMPONENT(UIStartBattleCountDown);
REGISTER_COMPONENT(UIStageSceneStartBattle);
REGISTER_COMPONENT(UIStageReady);

void UIStartBattleCountDown::describe(Fields<UIStartBattleCountDown>& f) {
    f("m_coolTime", &UIStartBattleCountDown::m_coolTime);
    f.method("onAnimationStartEvent", &UIStartBattleCountDown::onAnimationStartEvent);
}

void UIStartBattleCountDown::onCreated() {
    registMessage(eUIMessage::EndStageIntroEvent, &UIStartBattleCountDown::onEndStageIntroEvent);
    // The message is registered first, because onEndStageIntroEvent() is what shows the object
    // again.
    object().setActive(false);
}

void UIStartBattleCountDown::onEndStageIntroEvent() {
    // In a stage tutorial the countdown stays hidden.
    if (UITutorialHelper::isActiveStageTutorial())
        return;
    object().setActive(true);
    // Fills the label until start() puts the real seconds there.
    m_coolTime->setCoolTimeText("0");
}

void UIStartBattleCountDown::start() {
    const auto seconds = static_cast<float>(gameSettingValue(GameSettingRow::eType::StartBattleCountDown));
    m_coolTime->start(seconds, endCoolTime, formatSecondsPart);
}

void UIStartBattleCountDown::endCoolTime() {
    GameLocalDataHelper::getInstance()->requestBeginBattle();
}

void UIStageSceneStartBattle::describe(Fields<UIStageSceneStartBattle>& f) {
    f("m_button", &UIStageSceneStartBattle::m_button);
    f.method("onClick", &UIStageSceneStartBattle::onClick);
}

void UIStageSceneStartBattle::onCreated() {
    registMessage(eUIMessage::SetStagePause, &UIStageSceneStartBattle::onSetStagePause);
}

void UIStageSceneStartBattle::onClick() {
    GameLocalDataHelper::getInstance()->requestBeginBattle();
}

Subscription UIStageSceneStartBattle::addClickListener(std::function<void()> action) {
    // The listener lasts as long as the Subscription, so the caller has to keep it.
    // removeClickListener() ends it by assigning an empty one.
    return getTransform()->get<Button>()->clicked.subscribe(std::move(action));
}

void UIStageReady::describe(Fields<UIStageReady>& f) {
    f("m_startBattleCountDown", &UIStageReady::m_startBattleCountDown);
    f("m_panel", &UIStageReady::m_panel)("m_lb", &UIStageReady::m_lb);
    f.method("onMoveToLobby", &UIStageReady::onMoveToLobby);
}

void UIStageReady::onStarted() {
    // In any other layout the panel keeps the parent it already has.
    if (chosenStageLayout() == eStageLayout::B)
        UIHelper::setParent(m_lb, m_panel, SetParentOption::notFullAndReset());
}

void UIStageReady::onMoveToLobby() {
    GameSceneHelper::getInstance()->loadLobbyScene();
}

} // namespace Game
