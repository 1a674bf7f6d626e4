/*
 * Switches a stage between showing the card window and letting the player look at the field behind
 * it. Two messages drive it: one enables or disables the whole thing, the other opens a normal
 * card choice at a given cost. Both routes that show something end in setStatus, which swaps the
 * buttons and opens or closes the window to match. The window itself is looked up at each use, and
 * it reports a finished choice or a cancel back through the enable message.
 */
#include "game/ui/stage/card/UISageSceneSelectCard.h"

#include "game/helper/GameMsgHelper.h"
#include "game/settings/GameSettings.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/stage/card/UISelectCardWindow.h"
#include "game/world/StageHelper.h"

namespace Game {

REGISTER_COMPONENT(UISageSceneSelectCard);

namespace {

// Null when no such window is open, so each caller tests the result first.
Ref<UISelectCardWindow> findWindow() {
    return UIHelper::instance()->getWindow<UISelectCardWindow>(enumName(eResource::UISelectCardWindow));
}

void setActiveSceneBlock(bool isBlock) {
    GameMsgHelper::instance()->add(std::make_shared<SetActiveBlockMsg>(isBlock));
}

} // namespace

void UISageSceneSelectCard::describe(Fields<UISageSceneSelectCard>& f) {
    using Self = UISageSceneSelectCard;
    f("m_fieldBorder", &Self::m_fieldBorder)("m_showCard", &Self::m_showCard)("m_seeField", &Self::m_seeField);
    f("m_text", &Self::m_text)("m_selectCardWindowParent", &Self::m_selectCardWindowParent);
    f.method("onShowCard", &Self::onShowCard);
    f.method("onSeeField", &Self::onSeeField);
}

void UISageSceneSelectCard::onCreated() {
    // The card window sends this with false on cancel and once a card is taken.
    registMessage(eUIMessage::SetEnableSelectCard, &UISageSceneSelectCard::onSetEnableSelectCard);
    registMessage(eUIMessage::OpenSelectNormalCardWindow, &UISageSceneSelectCard::onOpenSelectNormalCardWindow);
}

// Closes the window without going through its onCancel, so the stage stays paused while the player
// looks at the field.
void UISageSceneSelectCard::onSeeField() {
    // Closing it would cut short a redraw that has been paid for.
    if (const auto window = findWindow(); !window || !window->isBusy())
        setStatus(false);
}

void UISageSceneSelectCard::closeSelectCardWindow() {
    if (const auto window = findWindow())
        window->onClose();
}

void UISageSceneSelectCard::sendShowBottomMenuMsg(bool isShow) {
    sendMessage(eUIMessage::ShowStageBottomMenu, isShow);
}

void UISageSceneSelectCard::openSelectCardWindow() const {
    // What is still fading out goes at once: the window could not open twice, and a panel would take the pause with it.
    const auto screens = GameUIHelper::getInstance();
    if (const auto window = findWindow(); window && window->isClosing())
        window->onCloseImmediately();
    if (const auto panel = screens->getCurrentPanel())
        screens->disposePanel(panel->object().name());
    screens->openSelectCardWindow(m_selectCardWindowParent);
}

void UISageSceneSelectCard::onSetEnableSelectCard(bool isEnabled) {
    // Leaves an open window alone: when a choice ends, the window is still playing it out and
    // closes itself.
    hideContent();
    if (isEnabled)
        startRoutine(coReadyState());
    sendShowBottomMenuMsg(!isEnabled);
}

void UISageSceneSelectCard::onOpenSelectNormalCardWindow(eCardSelectCost cost) {
    // Must come before setStatus, since the window asks StageHelper whether the cards are paid for
    // while it opens.
    StageHelper::instance().setNormalCardStatus(cost);
    setStatus(true);
    sendShowBottomMenuMsg(false);
}

void UISageSceneSelectCard::hideContent() {
    for (const Ref<Object>& part : {m_showCard, m_seeField, m_fieldBorder, Ref<Object>(m_text->object())})
        part->setActive(false);
}

void UISageSceneSelectCard::setStatus(bool isOpenWindow) {
    m_text->text = isOpenWindow ? StringHelper::get("hide") : StringHelper::get("select_card");
    // hideContent turns the label off too, so it has to be woken in both states.
    m_text->object().setActive(true);
    m_seeField->setActive(isOpenWindow);
    m_showCard->setActive(!isOpenWindow);
    m_fieldBorder->setActive(!isOpenWindow);
    if (isOpenWindow)
        openSelectCardWindow();
    else
        closeSelectCardWindow();
}

Routine UISageSceneSelectCard::coReadyState() {
    setActiveSceneBlock(true);
    co_await waitSeconds(GameSettings::instance()->common().selectCardWindowShowDelay);
    setActiveSceneBlock(false);
    // A choice that is ready opens the window at once; otherwise only the button to open it
    // appears.
    setStatus(StageHelper::instance().isReadyCardSelectStatus());
}

} // namespace Game
