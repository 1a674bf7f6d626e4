/*
 * Shows the owned number of equipment fragments for each configured grade, with a tooltip on
 * demand. A full refresh reads the item list and sets icon and number of each counter, while an
 * UpdateItem message rewrites a single number from the item it carries.
 */
#include "game/ui/lobby/hero/UIHeroWindowFragment.h"

#include "game/helper/GameResourceHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ItemTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"

namespace Game {

REGISTER_COMPONENT(UIHeroWindowFragment);

namespace {

// The grade leads to the fragment's row in the item table, and that row gives both the id to count
// by and the sprite, so the scene needs to configure nothing but the grade.
void setCount(const UIHeroWindowFragment::Count& count, const LocalItems<LocalItem>& items) {
    const auto row = tableOf<ItemTable>().findRow(eItem::EquipmentFragment, 0, count.grade);
    count.value->text = StringHelper::toString(items.getCount(row->id()), "N0");
    count.icon->sprite = GameResourceHelper::getInstance()->getSprite(row->spriteId());
}

} // namespace

void UIHeroWindowFragment::describe(Fields<UIHeroWindowFragment>& f) {
    f("m_counts", &UIHeroWindowFragment::m_counts)("m_toolTip", &UIHeroWindowFragment::m_toolTip);
    f.method("onInfo", &UIHeroWindowFragment::onInfo);
}

void UIHeroWindowFragment::onCreated() {
    registMessage(eUIMessage::UpdateItem, &UIHeroWindowFragment::onUpdateItem);
    // This message carries no item, so all the counters are read again.
    registMessage(eUIMessage::UpdateFragments, &UIHeroWindowFragment::initialize);
}

void UIHeroWindowFragment::initialize() {
    GameLocalDataHelper::getInstance()->requestGetItems([this](const auto& items) {
        for (const Count& count : m_counts)
            setCount(count, *items);
    });
}

void UIHeroWindowFragment::onUpdateItem(const LocalItemPtr& item) {
    const auto count = std::ranges::find(m_counts, static_cast<eGrade>(item->grade()), &Count::grade);
    if (count != m_counts.end())
        count->value->text = StringHelper::toString(item->count(), "N0");
}

void UIHeroWindowFragment::loadToolTip() const {
    GameUIHelper::getInstance()->loadToolTip(m_toolTip.parent, {.text = StringHelper::get(m_toolTip.textId),
                                                                .anchor = m_toolTip.anchor,
                                                                .closeType = UIToolTip::eClose::SelfClick});
}

} // namespace Game
