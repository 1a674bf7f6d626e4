/*
 * Plays the reveal of a finished enhancement in two states. It opens in Ready with the old grade;
 * the first click starts coRun, which shows the effect, waits, sends the new items to the other
 * screens and moves to Complete, where a click closes the window.
 */
#include "game/ui/lobby/equipment/UIEquipmentEnhanceEffectWindow.h"

#include "game/common/SoundIds.h"
#include "game/helper/GameSoundHelper.h"
#include "game/text/StringHelper.h"
#include "game/world/messages/SetCurrencyItemMsg.h"

namespace Game {

REGISTER_COMPONENT(UIEquipmentEnhanceEffectWindow);

constexpr float secondsToBlow = 0.5f;

void UIEquipmentEnhanceEffectWindow::describe(Fields<UIEquipmentEnhanceEffectWindow>& f) {
    using Self = UIEquipmentEnhanceEffectWindow;
    f("m_tile", &Self::m_tile)("m_text01", &Self::m_text01)("m_text02", &Self::m_text02)("m_effect", &Self::m_effect);
    f.method("onClick", &Self::onClick);
}

void UIEquipmentEnhanceEffectWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    const auto& result = data.as<UIEquipmentEnhanceEffectWindowData>();
    m_gold = result.gold;
    m_fragment = result.fragment;
    m_equipment = result.equipment;
    // onClick takes an inactive effect to mean that the reveal has not started.
    m_effect->setActive(false);
    setReady(result.currentGrade);
}

void UIEquipmentEnhanceEffectWindow::setReady(eGrade grade) {
    m_status = eStatus::Ready;
    m_text01->text = StringHelper::get("touch");
    m_text02->text = StringHelper::get("touch_to_enhance_equipment");
    // Takes the grade as an argument because m_equipment already carries the raised one.
    m_tile->show(m_equipment->id(), grade);
}

void UIEquipmentEnhanceEffectWindow::onClick() {
    // During the wait the state is still Ready but the effect is active, so further clicks do
    // nothing and cannot start a second routine.
    if (m_status == eStatus::Complete)
        onClose();
    else if (!m_effect->isActiveSelf())
        startRoutine(coRun());
}

void UIEquipmentEnhanceEffectWindow::onClose() {
    // Closing in Ready skips the reveal but still sends the updates. The exchange sets Complete
    // first, so another call finds nothing left to send; after a full reveal coRun has already
    // sent them.
    if (std::exchange(m_status, eStatus::Complete) == eStatus::Ready)
        sendUpdates();
    UIGameWindow::onClose();
}

Routine UIEquipmentEnhanceEffectWindow::coRun() {
    m_effect->setActive(true);
    co_await waitSeconds(secondsToBlow);
    GameSoundHelper::getInstance()->playSingle(toInt(eUISfx::EnhanceBlow));
    sendUpdates();
    setComplete();
}

void UIEquipmentEnhanceEffectWindow::sendUpdates() const {
    SetCurrencyItemMsg::post(eUICurrencyPosition::Main, m_gold);
    sendMessage(eUIMessage::UpdateItem, m_fragment);
    sendMessage(eUIMessage::EnhanceEquipment, m_equipment);
}

void UIEquipmentEnhanceEffectWindow::setComplete() {
    m_status = eStatus::Complete;
    m_text01->text = StringHelper::get("equipment_enhance_complete");
    m_text02->text = StringHelper::get("has_been_enhance_to_grade", equipmentName(m_equipment->id()),
                                       StringHelper::get(gradeOf(*m_equipment)));
    m_tile->show(*m_equipment);
}

} // namespace Game
