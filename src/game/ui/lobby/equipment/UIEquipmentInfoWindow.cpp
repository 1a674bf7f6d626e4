/*
 * Compares an owned piece with its next grade and offers to enhance or equip it. setInfo is the
 * shared path: initialize calls it with the window's data, and the EnhanceEquipment message calls
 * it again with the raised item. Enhancing is left to a separate window, while equipping is
 * requested from here and its result is sent on as a message.
 */
#include "game/ui/lobby/equipment/UIEquipmentInfoWindow.h"

#include "game/common/GameHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalHero.h"
#include "game/server/packet/ItemPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ItemTables.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/lobby/equipment/UIEquipmentEnhanceWindow.h"

namespace Game {

REGISTER_COMPONENT(UIEquipmentInfoWindow);

namespace {

// None and the highest grade have no next one and come back unchanged. The others move up by one,
// so a grade numbered 2 gives 3, which relies on the enum's values being consecutive.
eGrade getNextGrade(eGrade grade) {
    return grade == eGrade::None || GameHelper::isMaxGrade(grade) ? grade : static_cast<eGrade>(toInt(grade) + 1);
}

} // namespace

void UIEquipmentInfoWindow::describe(Fields<UIEquipmentInfoWindow>& f) {
    using Self = UIEquipmentInfoWindow;
    f("m_currentEquipment", &Self::m_currentEquipment)("m_nextEquipment", &Self::m_nextEquipment);
    f("m_enhance", &Self::m_enhance)("m_equip", &Self::m_equip);
    f.method("onEnhance", &Self::onEnhance);
    f.method("onEquip", &Self::onEquip);
}

void UIEquipmentInfoWindow::onCreated() {
    registMessage(eUIMessage::EnhanceEquipment, &UIEquipmentInfoWindow::enhanceEquipmentCallback);
}

void UIEquipmentInfoWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    const auto& piece = data.as<UIEquipmentInfoWindowData>();
    m_heroId = piece.heroId;
    setInfo(piece.equipmentId, piece.grade);
    // A piece already worn cannot be equipped again. For one that is not, the button starts
    // enabled and the level check then decides.
    m_equip->setInteractable(!piece.isEquip);
    if (!piece.isEquip)
        checkAtLeastOneOpen();
}

void UIEquipmentInfoWindow::setInfo(int equipmentId, eGrade grade) {
    m_equipmentId = equipmentId;
    // Set before setEnhance, since setNeedItems finds the price by m_grade.
    m_grade = grade;
    m_currentEquipment->initialize(equipmentId, grade, false);
    // At the highest grade both panels get the same grade; the flag makes this one say so, while
    // the current one still lists its effects.
    m_nextEquipment->initialize(equipmentId, getNextGrade(grade), GameHelper::isMaxGrade(grade));
    setEnhance(grade);
}

void UIEquipmentInfoWindow::setEnhance(eGrade grade) {
    const bool isMax = GameHelper::isMaxGrade(grade);
    m_enhance.button->object().setActive(!isMax);
    m_enhance.maxGrade->setActive(isMax);
    // The highest grade has nothing to buy, so its price is not looked up.
    if (!isMax)
        setNeedItems();
}

void UIEquipmentInfoWindow::setNeedItems() {
    const auto price = rowOf<EquipmentEnhanceRow>(m_grade);
    m_enhance.button->setNeedCurrency(eCurrency::Gold, price->goldValue());
    m_enhance.button->setNeedItem(price->fragmentId(), price->fragmentValue());
}

void UIEquipmentInfoWindow::checkAtLeastOneOpen() {
    GameLocalDataHelper::getInstance()->requestGetSelectHero([this](const auto& hero) {
        // Slot row 1 sets the level needed. If it asks for 10, a hero at level 9 has the button
        // disabled and one at 10 has it enabled.
        m_equip->setInteractable(hero->level() >= rowOf<EquipmentSlotRow>(1)->unlockHeroLevel());
    });
}

void UIEquipmentInfoWindow::openEquipmentEnhanceWindow() const {
    const auto data = GameUIHelper::makeWindowData<UIEquipmentEnhanceWindowData>(
        eResource::UIEquipmentEnhanceWindow, eUILayer::Medium, UIWindowData::eInactiveCurrent::None);
    data->equipmentId = m_equipmentId;
    GameUIHelper::getInstance()->openGameWindow(data);
}

void UIEquipmentInfoWindow::onEquip() {
    onClose();
    requestEquipEquipment();
}

void UIEquipmentInfoWindow::requestEquipEquipment() const {
    const Req_EquipEquipment req{.heroId = m_heroId, .equipmentId = m_equipmentId};
    GameLocalDataHelper::getInstance()->request(req, [this](const Res_EquipEquipment& res) {
        if (!res.isSuccess())
            return;
        // A negative index means that the piece went into no slot, so the screens are asked to
        // enter exchange mode with it. Index 0 is a real slot and takes the other branch.
        if (res.slotIndex < 0)
            sendMessage(eUIMessage::SetExchangeEquipmentStatus, true, m_equipmentId);
        else
            sendMessage(eUIMessage::EquipEquipment, res.heroLevel, res.equipment, res.slotIndex, res.oldEquipmentId);
    });
}

} // namespace Game
