/*
 * Shows a run's figures and turns its buttons into requests for a scene state; what the states do
 * is decided by whoever receives them. Starting sets the clock going and asks for battle, a
 * confirmed stop halts it and asks for the result, and closing the result window asks for ready.
 * The figures outlive the stop, until initialize() clears them.
 */
#include "game/ui/afk/UIAFKRound.h"

#include "game/helper/GameMsgHelper.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/world/messages/GameMsg.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

REGISTER_COMPONENT(UIAFKRound);
REGISTER_COMPONENT(UIAFKRoundResultWindow);

namespace {

void askForState(eAFKSceneState state) {
    GameMsgHelper::instance()->add(std::make_shared<SetAFKSceneStateMsg>(state));
}

std::string clockText(float seconds) {
    int h = 0, m = 0, s = 0;
    // The fraction is cut off, not rounded: 3725.9 seconds become 3725 and show as 01:02:05.
    TimeHelper::secondToTime(static_cast<int>(seconds), h, m, s);
    return formatText("{0:00}:{1:00}:{2:00}", h, m, s);
}

} // namespace

void UIAFKRound::describe(Fields<UIAFKRound>& f) {
    f("m_roundText", &UIAFKRound::m_roundText)("m_playTimeText", &UIAFKRound::m_playTimeText);
    f("m_acquiredGoldText", &UIAFKRound::m_acquiredGoldText);
    f("m_start", &UIAFKRound::m_start)("m_stop", &UIAFKRound::m_stop);
    f.method("onStart", &UIAFKRound::onStart);
    f.method("onStop", &UIAFKRound::onStop);
}

void UIAFKRound::onCreated() {
    registMessage(eUIMessage::SetAFKRound, &UIAFKRound::setRound);
    registMessage(eUIMessage::AddAFKAcquiredGold, &UIAFKRound::addAcquiredGold);
}

void UIAFKRound::initialize() {
    setPlaying(false);
    // Ends the clock before the time is set to zero, or its next frame would write the old total
    // back.
    stopAllRoutines();
    setPlayTime(0);
    setAcquiredGold(0);
    setRound(0);
}

void UIAFKRound::onStart() {
    // A second start without this would leave two clocks writing to the same text. The new one
    // counts from zero, while gold and round stay as they are.
    stopAllRoutines();
    startRoutine(coPlayTime());
    setPlaying(true);
    askForState(eAFKSceneState::Battle);
}

void UIAFKRound::onStop() {
    // Runs only on confirmation. The buttons are left alone, so isPlaying() stays true until
    // initialize().
    const auto stop = boundTo(this, [this] {
        stopAllRoutines();
        askForState(eAFKSceneState::Result);
    });
    const std::string body = StringHelper::get("afk_is_progress") + "\n" + StringHelper::get("quit_afk_question");
    // Time is to stand still while the question is open, but the box may not have opened.
    if (const auto box = GameUIHelper::getInstance()->openOkCancelMsgBox(StringHelper::get("warning"), body, stop))
        box->setPause(true);
}

// The stop button's active state is also the record of whether a run is on, which isPlaying()
// reads.
void UIAFKRound::setPlaying(bool isPlaying) {
    m_start->setActive(!isPlaying);
    m_stop->setActive(isPlaying);
}

void UIAFKRound::setRound(int round) {
    m_roundText->text = StringHelper::get("round_value", round);
}

void UIAFKRound::setPlayTime(float seconds) {
    m_playTime = seconds;
    m_playTimeText->text = clockText(seconds);
}

void UIAFKRound::setAcquiredGold(int gold) {
    m_acquiredGold = gold;
    m_acquiredGoldText->text = std::to_string(gold);
}

// Has no end of its own and runs until stopAllRoutines(). The first pass shows zero, and each
// later one adds the time of its frame.
Routine UIAFKRound::coPlayTime() {
    // After some hours a float would round away part of every frame.
    for (double total = 0;; total += TimeHelper::deltaTime()) {
        setPlayTime(static_cast<float>(total));
        co_await nextFrame();
    }
}

void UIAFKRoundResultWindow::describe(Fields<UIAFKRoundResultWindow>& f) {
    f("m_round", &UIAFKRoundResultWindow::m_round)("m_playTime", &UIAFKRoundResultWindow::m_playTime);
    f("m_acquiredGold", &UIAFKRoundResultWindow::m_acquiredGold);
}

void UIAFKRoundResultWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    const auto& result = data.as<UIAFKRoundResultWindowData>();
    m_round->text = StringHelper::get("round_value", result.round);
    m_playTime->text = clockText(result.playTime);
    m_acquiredGold->text = std::to_string(result.acquiredGold);
}

void UIAFKRoundResultWindow::onClose() {
    UIGameWindow::onClose();
    // Asked for on closing and not on opening, so the summary stays up for as long as the player
    // likes.
    askForState(eAFKSceneState::Ready);
}

} // namespace Game
