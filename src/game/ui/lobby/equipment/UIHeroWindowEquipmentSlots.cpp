/*
 * Shows the pieces a hero wears and runs the exchange mode, in which selecting a slot opens a
 * window to swap its piece. UIHeroWindowEquipmentSlots requests the worn pieces and hands them to
 * the slots by index; after that, messages about upgrades, equipping and enhancing keep the slots
 * current. The lock and select objects double as state, since isLock and isSelectStatus read
 * whether they are active, so the order in which they are switched matters.
 */
#include "game/ui/lobby/equipment/UIHeroWindowEquipmentSlots.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalHero.h"
#include "game/server/packet/ItemPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ItemTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/lobby/equipment/UIExchangeEquipmentWindow.h"

namespace Game {

REGISTER_COMPONENT(UIHeroWindowEquipmentSlot);
REGISTER_COMPONENT(UIHeroWindowEquipmentSlots);

void UIHeroWindowEquipmentSlot::describe(Fields<UIHeroWindowEquipmentSlot>& f) {
    using Self = UIHeroWindowEquipmentSlot;
    f("m_tile", &Self::m_tile)("m_lock", &Self::m_lock)("m_unlockHeroLevel", &Self::m_unlockHeroLevel);
    f("m_selectEffect", &Self::m_selectEffect)("m_select", &Self::m_select);
    f.method("onSelect", &Self::onSelect);
}

void UIHeroWindowEquipmentSlot::initialize(int slotIndex, const LocalItemPtr& item, int heroLevel, int heroId) {
    m_heroId = heroId;
    setInfo(slotIndex, item, heroLevel);
}

void UIHeroWindowEquipmentSlot::setInfo(int slotIndex, const LocalItemPtr& item, int heroLevel) {
    // The lock comes off first because setActiveExchangeStatus returns early on a locked slot;
    // with the old lock still on, the old exchange state would stay.
    m_lock->setActive(false);
    setActiveExchangeStatus(false, 0);
    m_equipmentId = item ? item->id() : 0;
    if (item)
        m_tile->show(*item);
    else
        m_tile->setEmpty();

    // Slot rows count from 1, so index 0 reads row 1.
    const int unlockLevel = rowOf<EquipmentSlotRow>(slotIndex + 1)->unlockHeroLevel();
    m_unlockHeroLevel->text = StringHelper::toLevel(unlockLevel);
    // A worn piece keeps its slot open whatever the hero's level. With an unlock level of 10, an
    // empty slot is locked at level 9 and open at level 10.
    m_lock->setActive(!item && heroLevel < unlockLevel);
    m_tile->object().setActive(!isLock());
}

void UIHeroWindowEquipmentSlot::setActiveExchangeStatus(bool isActive, int exchangeEquipmentId) {
    // A locked slot ignores the change, so exchange mode does not mark it as selectable.
    if (isLock())
        return;
    m_exchangeEquipmentId = exchangeEquipmentId;
    m_select->setActive(isActive);
    m_selectEffect->object().setActive(isActive);
}

void UIHeroWindowEquipmentSlot::enhance(const LocalItem& item) {
    if (item.id() == m_equipmentId)
        m_tile->show(item);
}

void UIHeroWindowEquipmentSlot::onSelect() {
    if (!isLock() && isSelectStatus())
        openExchangeEquipmentWindow();
}

void UIHeroWindowEquipmentSlot::openExchangeEquipmentWindow() const {
    const auto data = GameUIHelper::makeWindowData<UIExchangeEquipmentWindowData>(
        eResource::UIExchangeEquipmentWindow, eUILayer::Medium, UIWindowData::eInactiveCurrent::None);
    data->heroId = m_heroId;
    data->currentEquipmentId = m_equipmentId;
    data->exchangeEquipmentId = m_exchangeEquipmentId;
    GameUIHelper::getInstance()->openGameWindow(data);
}

void UIHeroWindowEquipmentSlots::describe(Fields<UIHeroWindowEquipmentSlots>& f) {
    using Self = UIHeroWindowEquipmentSlots;
    f("m_selectBg", &Self::m_selectBg)("m_selectCancel", &Self::m_selectCancel)("m_slots", &Self::m_slots);
    f.method("onSelectCancel", &Self::onSelectCancel);
}

void UIHeroWindowEquipmentSlots::onCreated() {
    using Self = UIHeroWindowEquipmentSlots;
    // A higher level can open slots, so an upgrade fetches and redraws them all.
    registMessage(eUIMessage::UpgradeHero, &Self::requestGetEquipmentItems);
    registMessage(eUIMessage::EquipEquipment, &Self::onEquipEquipment);
    registMessage(eUIMessage::EnhanceEquipment, &Self::onEnhanceEquipment);
    registMessage(eUIMessage::SetExchangeEquipmentStatus, &Self::setActiveExchangeStauts);
}

void UIHeroWindowEquipmentSlots::initialize(const std::shared_ptr<LocalHero>& hero) {
    // Exchange mode ends before the request goes out, so it is off even when the request fails.
    setActiveExchangeStauts(false, 0);
    requestGetEquipmentItems(hero);
}

void UIHeroWindowEquipmentSlots::requestGetEquipmentItems(const std::shared_ptr<LocalHero>& hero) {
    GameLocalDataHelper::getInstance()->request(
        Req_GetEquipmentItems{.heroId = hero->id()}, [&](const Res_GetEquipmentItems& res) {
            if (!res.isSuccess())
                return;
            for (int index = 0; index < std::ssize(m_slots); ++index) {
                // The answer may hold fewer pieces than there are slots: with two pieces and four
                // slots, indices 2 and 3 get null and are drawn empty or locked.
                const LocalItemPtr item = index < std::ssize(res.equipmentItems) ? res.equipmentItems[index] : nullptr;
                m_slots[index]->initialize(index, item, hero->level(), hero->id());
            }
        });
}

void UIHeroWindowEquipmentSlots::setActiveExchangeStauts(bool isActive, int exchangeEquipmentId) {
    m_selectBg->setActive(isActive);
    m_selectCancel->setActive(isActive);
    for (const auto& slot : m_slots)
        slot->setActiveExchangeStatus(isActive, isActive ? exchangeEquipmentId : 0);
}

// A negative index changes no slot, and one past the last slot makes at() throw. The slot keeps
// the hero id it got from initialize.
void UIHeroWindowEquipmentSlots::onEquipEquipment(int heroLevel, const LocalItemPtr& item, int slotIndex) {
    if (slotIndex >= 0)
        m_slots.at(slotIndex)->setInfo(slotIndex, item, heroLevel);
}

void UIHeroWindowEquipmentSlots::onEnhanceEquipment(const LocalItemPtr& item) {
    for (const auto& slot : m_slots)
        slot->enhance(*item);
}

// Cancels through the message, which comes back to setActiveExchangeStauts here, so whatever else
// is registered for it learns of the cancel too.
void UIHeroWindowEquipmentSlots::onSelectCancel() {
    sendMessage(eUIMessage::SetExchangeEquipmentStatus, false, 0);
}

} // namespace Game
