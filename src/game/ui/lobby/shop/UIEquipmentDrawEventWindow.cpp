/*
 * Runs the show of an equipment draw: a chest appears, waits for a touch and opens, and then the
 * results are revealed. The window's coRun drives it all by waiting for the chest's own routine
 * and then choosing the single piece or the list. The draw button hands new results back to the
 * window, which starts coRun again with the same chest. Hence each run first hides or resets what
 * the last one left behind.
 */
#include "game/ui/lobby/shop/UIEquipmentDrawEventWindow.h"

#include "game/common/ResourceIds.h"
#include "game/common/SoundIds.h"
#include "game/helper/GameSoundHelper.h"
#include "game/ui/lobby/LobbyWidgets.h"

namespace Game {

REGISTER_COMPONENT(UIEquipmentDrawEventChest);
REGISTER_COMPONENT(UIEquipmentDrawEventWindow);

void UIEquipmentDrawEventChest::describe(Fields<UIEquipmentDrawEventChest>& f) {
    using Self = UIEquipmentDrawEventChest;
    f("m_chestParent", &Self::m_chestParent)("m_openParticle", &Self::m_openParticle);
    f("m_touch", &Self::m_touch)("m_info", &Self::m_info);
    f.method("onTouch", &Self::onTouch);
}

void UIEquipmentDrawEventChest::initialize(eEquipmentItemDrawType drawType) {
    // These stay hidden until coRun reaches the step that needs them.
    setAllActive({m_openParticle, m_touch, m_info}, false);
    loadChest(drawType);
}

void UIEquipmentDrawEventChest::loadChest(eEquipmentItemDrawType drawType) {
    const bool isPremium = drawType == eEquipmentItemDrawType::Premium;
    // Only the Premium type gets the special chest; any other gets the normal one.
    m_chest = loadWidget<UIChest>(isPremium ? eResource::UISpecialChest : eResource::UINormalChest, m_chestParent);
}

RoutineHandle UIEquipmentDrawEventChest::run() {
    object().setActive(true);
    setAllActive({m_openParticle, m_touch, m_info}, false);
    // Without this, a second run would still see the touch of the first and open the chest at
    // once.
    m_isTouched = false;
    return startRoutine(coRun());
}

Routine UIEquipmentDrawEventChest::coRun() {
    co_await m_chest->coPlayMotion(UIChest::eMotion::Birth);
    // The touch comes into play only after the birth motion, and is taken away again once the
    // chest starts to open.
    setAllActive({m_touch, m_info}, true);
    m_chest->setMotion(UIChest::eMotion::Idle, true);
    co_await waitUntil([this] { return m_isTouched; });

    GameSoundHelper::getInstance()->playSingle(toInt(eUISfx::OpenDrawChest));
    setAllActive({m_touch, m_info}, false);
    m_openParticle->setActive(true);
    co_await m_chest->coPlayMotion(UIChest::eMotion::Open);
    m_chest->setMotion(UIChest::eMotion::OpenedIdle, true);
    co_await waitSeconds(0.5f);
}

void UIEquipmentDrawEventWindow::Result::describe(Fields<Result>& f) {
    f("rootObject", &Result::rootObject)("oneItem", &Result::oneItem);
    f("tenItemsScrollView", &Result::tenItemsScrollView)("buttons", &Result::buttons)("drawButton",
                                                                                      &Result::drawButton);
}

void UIEquipmentDrawEventWindow::describe(Fields<UIEquipmentDrawEventWindow>& f) {
    f("m_chest", &UIEquipmentDrawEventWindow::m_chest)("m_result", &UIEquipmentDrawEventWindow::m_result);
}

void UIEquipmentDrawEventWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    const auto& draw = data.as<UIEquipmentDrawEventWindowData>();
    // The results and the chest must both be in place before coRun starts, since it uses them
    // without a check.
    m_results = draw.results;
    m_chest->initialize(draw.drawType);
    m_result.drawButton->initialize(draw.drawType, draw.drawCount,
                                    boundTo(this, &UIEquipmentDrawEventWindow::requestDrawEquipmentItem));
    startRoutine(coRun());
}

// After a complete reveal coRun has already sent UpdateFragments, so its listeners must bear
// hearing it twice.
void UIEquipmentDrawEventWindow::Dispose() {
    // The back key may have cut the reveal short of this.
    sendMessage(eUIMessage::UpdateFragments);
    UIGameWindow::Dispose();
}

void UIEquipmentDrawEventWindow::requestDrawEquipmentItem(const EquipmentDrawResults& results,
                                                          eEquipmentItemDrawCount) {
    // Replaces the old results before the new run reads them. The chest is not loaded again,
    // because the button was set up with the same draw type.
    m_results = results;
    startRoutine(coRun());
}

Routine UIEquipmentDrawEventWindow::coRun() {
    GameSoundHelper::getInstance()->playSingle(toInt(eUISfx::BeforeOpenDrawChest));
    // Hides the chest as well, which run then switches on again, so this has to come first.
    inactiveAll();
    sendMoveCurrencyToCanvasMsg(eUIMessage::RestoreCurrencyToOriginalCanvas);
    co_await m_chest->run();

    sendMoveCurrencyToCanvasMsg(eUIMessage::MoveCurrencyToTopCanvas);
    m_result.rootObject->setActive(true);
    // A count of One needs at least one result, as the first is read directly. Every other count
    // goes to the list.
    if (m_results.isDrawCount(eEquipmentItemDrawCount::One)) {
        m_result.oneItem->object().setActive(true);
        m_result.oneItem->initialize(*m_results.get(0));
        co_await waitSeconds(1);
        m_result.buttons->setActive(true);
    } else {
        // Does not wait for the list, so UpdateFragments goes out while the pieces are still being
        // added. The buttons come later, through the list's callback.
        initTenItemsScrollView();
    }
    sendMessage(eUIMessage::UpdateFragments);
}

void UIEquipmentDrawEventWindow::inactiveAll() const {
    setAllActive({&m_chest->object(), m_result.rootObject, &m_result.oneItem->object(),
                  &m_result.tenItemsScrollView->object(), m_result.buttons},
                 false);
}

void UIEquipmentDrawEventWindow::initTenItemsScrollView() {
    UIEquipmentDrawEventScrollView::Data list;
    list.results = m_results;
    list.callback = boundTo(this, [this] { m_result.buttons->setActive(true); });
    m_result.tenItemsScrollView->object().setActive(true);
    m_result.tenItemsScrollView->initialize(list);
}

void UIEquipmentDrawEventWindow::sendMoveCurrencyToCanvasMsg(eUIMessage messageId) {
    // The gold and gem counters move as a pair, each by its own message.
    sendMessage(messageId, eCurrency::Gold);
    sendMessage(messageId, eCurrency::Gem);
}

} // namespace Game
