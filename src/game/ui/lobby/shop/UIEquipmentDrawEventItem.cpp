/*
 * Plays the reveal of drawn equipment, either for a single piece or for a list that adds its
 * pieces one by one. A piece goes back to its original sprites, then a routine shows it, reveals
 * the equipment and, if it is not new, swaps it for its fragment. The list view runs a routine of
 * its own, which adds a cell, waits, and reports when it is through.
 */
#include "game/ui/lobby/shop/UIEquipmentDrawEventItem.h"

#include "game/common/SoundIds.h"
#include "game/helper/GameSoundHelper.h"
#include "game/ui/common/GameUIHelper.h"

namespace Game {

REGISTER_COMPONENT(UIEquipmentDrawEventItem);
REGISTER_COMPONENT(UIEquipmentDrawEventScrollItem);
REGISTER_COMPONENT(UIEquipmentDrawEventScrollView);

void UIEquipmentDrawEventItem::describe(Fields<UIEquipmentDrawEventItem>& f) {
    using Self = UIEquipmentDrawEventItem;
    f("m_roundGlow", &Self::m_roundGlow)("m_mask", &Self::m_mask)("m_infoPanelPosition", &Self::m_infoPanelPosition);
    f.method("onClock", &Self::onClock);
}

void UIEquipmentDrawEventItem::onCreated() {
    // Must be kept before the first reveal, because setOriSprites brings these back each time the
    // piece is used again.
    m_oriBgSprite = bg()->sprite;
    m_oriIconSprite = icon()->sprite;
}

void UIEquipmentDrawEventItem::initialize(const EquipmentDrawResult& result, int itemCount) {
    setActiveGrade(false);
    setOriSprites();
    m_itemCount = itemCount;
    m_isRevealed = false;
    startRoutine(coChange(result));
    GameSoundHelper::getInstance()->playSingle(toInt(eUISfx::AppearDrawItem));
}

void UIEquipmentDrawEventItem::setOriSprites() {
    bg()->object().setActive(true);
    bg()->sprite = m_oriBgSprite;
    icon()->sprite = m_oriIconSprite;
}

// Takes the result by value, since the routine goes on after initialize has returned. The reveal
// comes 0.8 seconds after coShow ends, and the fragment of an owned piece another 0.3 seconds
// later.
Routine UIEquipmentDrawEventItem::coChange(EquipmentDrawResult result) {
    setActiveNew(false);
    setActiveCount(false);
    m_roundGlow->setActive(false);
    m_mask->setActive(false);
    co_await coShow();
    co_await waitSeconds(0.3f);
    m_roundGlow->setActive(true);
    co_await waitSeconds(0.5f);
    setItem(result.equipmentId, m_itemCount);
    // The guaranteed draw lifts a piece above its base grade.
    setGrade(result.grade);
    setActiveNew(result.isNew());
    m_isRevealed = true;
    if (result.isNew())
        co_return;
    co_await waitSeconds(0.3f);
    setItem(result.equipmentFragmentId, m_itemCount);
    m_mask->setActive(true);
}

void UIEquipmentDrawEventItem::onClock() {
    // Until the reveal there is no item to tell about, so the call does nothing.
    if (m_isRevealed)
        GameUIHelper::getInstance()->openEquipmentInfoPanel(setItemId(), m_itemCount, m_infoPanelPosition);
}

void UIEquipmentDrawEventScrollItem::initialize(UIScrollView& view, const BaseData& data, int itemIndex) {
    UIScrollItem::initialize(view, data, itemIndex);
    m_item->initialize(data.as<Data>().result);
}

void UIEquipmentDrawEventScrollView::initialize(const BaseData& data) {
    Dispose();
    startRoutine(coInitItems(data.as<Data>().results, data.as<Data>().callback));
}

// Waits after the last piece too: ten pieces at a delay of 0.2 seconds bring the callback after
// about 2 seconds, while the last ones are still turning over. Empty results call it at once.
Routine UIEquipmentDrawEventScrollView::coInitItems(EquipmentDrawResults results, UICallback callback) {
    for (int i = 0; i < results.count(); ++i) {
        UIEquipmentDrawEventScrollItem::Data item;
        item.result = *results.get(i);
        addItem(item);
        co_await waitSeconds(m_addItemDelay);
    }
    callIfSet(callback);
}

} // namespace Game
