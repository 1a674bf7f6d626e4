/*
 * Fills the collection with the units of a filter tab and marks each cell as locked, registered or
 * normal. selectTab sets up the cells and ends in refreshStatus, which the organize messages also
 * run by itself when the preset changes. Locks depend on the last cleared stage, so initialize has
 * to request it before the first selectTab. A tap on a cell goes out as a message and changes
 * nothing here.
 */
#include "game/ui/lobby/organize/UIEntityOrganizeScrollView.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalChapter.h"
#include "game/server/member/LocalOrganize.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/BuildingTables.h"
#include "game/table/battle/CharacterTables.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/lobby/organize/UIEntityOrganize.h"

namespace Game {

REGISTER_COMPONENT(UIEntityOrganizeScrollItem);
REGISTER_COMPONENT(UISoldierOrganizeScrollView);
REGISTER_COMPONENT(UITowerOrganizeScrollView);

using eCardStatus = UIOrganizeItem::eStatus;

void UIEntityOrganizeScrollItem::initialize(eEntity entityType, int id, eCardStatus status) {
    // A cell keeps its card when the list is filled again and just gets a new id. The sit is -1,
    // as a cell of the collection has no place in a line-up.
    if (!m_organizeItem)
        m_organizeItem = UIOrganizeItem::create(m_organizeItemParent, -1, entityType);
    setOrganizeItemStatus(status, id);
}

void UIEntityOrganizeScrollItem::onClick() {
    if (m_organizeItem->isLock())
        return;
    // Replace mode ends before the selection changes, because a replacement registers whichever
    // unit is selected when the sit is chosen.
    sendMessage(eUIMessage::SetReplaceOrganizeObjectStatus, false);
    sendMessage(eUIMessage::SelectOrganizeObject, entityType(), id());
}

void UIEntityOrganizeScrollView::onCreated() {
    // The last comes with every change of preset.
    for (const eUIMessage message :
         {eUIMessage::RegistOrganizeObject, eUIMessage::UnregistOrganizeObject, eUIMessage::SetEmptyOrganizeObject})
        registMessage(message, &UIEntityOrganizeScrollView::refreshStatus);
}

void UIEntityOrganizeScrollView::initialize(const BaseData&) {
    GameLocalDataHelper::getInstance()->requestGetStageStatus(
        [this](const auto& status) { m_lastClearStageId = status->lastClearStageId(); });
}

// Cells are first given their ids as Normal, since refreshStatus reads the id back from each cell
// to work out the real status.
void UIEntityOrganizeScrollView::selectTab(int tabId) {
    const std::vector<int> ids = getRowIds(tabId);
    resizeItem(static_cast<int>(ids.size()));
    for (int index = 0; const int id : ids)
        getItem<Item>(index++)->initialize(entityType(), id, eCardStatus::Normal);
    refreshStatus();
}

// Takes no arguments, so it runs whichever type a message names. Lock is tested first and wins
// over registration. With units 1 and 2 unlocked and 2 in the preset, 1 becomes Normal, 2 Regist
// and 3 Lock.
void UIEntityOrganizeScrollView::refreshStatus() {
    const std::vector<int> unlocked = GameTableHelper::instance().getUnlockAllIds(m_lastClearStageId, entityType());
    GameLocalDataHelper::getInstance()->requestGetOrganize(
        entityType(), m_organize->getPresetIndex(), [&](const auto& preset) {
            for (const Ref<Item>& item : getItemEnumerator<Item>()) {
                const int id = item->id();
                if (std::ranges::find(unlocked, id) == unlocked.end())
                    item->setOrganizeItemStatus(eCardStatus::Lock, id);
                else
                    item->setOrganizeItemStatus(preset->isRegisted(id) ? eCardStatus::Regist : eCardStatus::Normal, id);
            }
        });
}

std::optional<std::pair<eEntity, int>> UIEntityOrganizeScrollView::getFirstItem() const {
    // The first cell of the current filter tab, whatever its status.
    const Ref<Item> first = getItem<Item>(0);
    return first ? std::optional(std::pair(entityType(), first->id())) : std::nullopt;
}

// The sorted order survives the filter, because erase_if keeps the remaining ids in sequence. Any
// tab other than All and Melee counts as Ranged; for All the wanted type is worked out but not
// used.
std::vector<int> UISoldierOrganizeScrollView::getRowIds(int tabId) const {
    std::vector<int> ids = tableOf<SoldierTable>().getSortIds();
    const auto wanted = tabId == toInt(eTab::Melee) ? eAttackType::Melee : eAttackType::Ranged;
    if (tabId != toInt(eTab::All))
        std::erase_if(ids, [wanted](int id) { return rowOf<SoldierRow>(id)->attackType() != wanted; });
    return ids;
}

std::vector<int> UITowerOrganizeScrollView::getRowIds(int tabId) const {
    std::vector<int> ids = tableOf<TowerTable>().getSortIds();
    const auto wanted = tabId == toInt(eTab::Normal) ? eTowerAttackType::Normal : eTowerAttackType::Special;
    // Both sides are compared as numbers, so the row's attack types and eTowerAttackType must keep
    // the same values.
    if (tabId != toInt(eTab::All))
        std::erase_if(ids, [wanted](int id) { return toInt(rowOf<TowerRow>(id)->getAttackType()) != toInt(wanted); });
    return ids;
}

} // namespace Game
