/*
 * Lists the equipment of one tab, owned or not, with the hero's worn pieces marked. Each load asks
 * for the hero, then the items, and fills one cell for each id that passes the tab's filter. Later
 * changes arrive as messages: an enhancement or an equip updates the cells concerned, while a
 * fragment update reloads the list. A click passes the cell's current state to the info window.
 */
#include "game/ui/lobby/equipment/UIHeroWindowEquipmentScrollView.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/UnitPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ItemTables.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/lobby/equipment/UIEquipmentInfoWindow.h"

namespace Game {

REGISTER_COMPONENT(UIHeroWindowEquipmentScrollItem);
REGISTER_COMPONENT(UIHeroWindowEquipmentScrollView);

namespace {

using eTab = UIHeroWindowEquipment::eTab;

// Hero is matched on the main object of the effects, the two skill tabs on the sub object, so a
// piece can appear in more than one tab.
bool isInTab(const EquipmentGradeRow& row, eTab tab) {
    switch (tab) {
    case eTab::Hero: return row.isContainMainObjectType(eStatEffectMainObjectType::Hero);
    case eTab::Skill: return row.isContainSubObjectType(eStatEffectSubObjectType::Skill);
    case eTab::SkillTrigger: return row.isContainSubObjectType(eStatEffectSubObjectType::SkillTrigger);
    case eTab::All: break;
    }
    return true;
}

std::vector<int> getEquipmentIdsByObjectType(eTab tab) {
    const auto& grades = tableOf<EquipmentGradeTable>();
    std::vector<int> ids = tableOf<EquipmentWeightTable>().getSortIds();
    // The base grade's row decides, so a piece stays in its tabs however far it is enhanced.
    // Erasing keeps the order of the sorted ids.
    std::erase_if(ids, [&](int id) { return !isInTab(*grades.findRow(id, grades.getBaseGrade(id)), tab); });
    return ids;
}

} // namespace

void UIHeroWindowEquipmentScrollItem::describe(Fields<UIHeroWindowEquipmentScrollItem>& f) {
    using Self = UIHeroWindowEquipmentScrollItem;
    f("m_tile", &Self::m_tile)("m_equipMark", &Self::m_equipMark)("m_conver", &Self::m_conver)("m_lock", &Self::m_lock);
}

void UIHeroWindowEquipmentScrollItem::initialize(int heroId, int equipmentId, eGrade baseGrade,
                                                 const LocalItemPtr& item, bool isEquip) {
    m_heroId = heroId;
    m_equipmentId = equipmentId;
    // An unowned piece has no grade of its own and is shown at its base grade, under the cover and
    // the lock.
    m_grade = item ? gradeOf(*item) : baseGrade;
    m_tile->show(equipmentId, m_grade);
    m_conver->setActive(!item);
    m_lock->setActive(!item);
    // Without an item the mark stays off even if the id is among the worn ones.
    setEquip(item && isEquip);
}

void UIHeroWindowEquipmentScrollItem::setEquip(bool isEquip) {
    m_isEquip = isEquip;
    m_equipMark->setActive(isEquip);
}

// m_grade must change along with the tile, since the info window is opened with it. The cover, the
// lock and the mark stay as they were.
void UIHeroWindowEquipmentScrollItem::enhance(const LocalItem& item) {
    m_grade = gradeOf(item);
    m_tile->show(item);
}

void UIHeroWindowEquipmentScrollItem::onClick() {
    if (!isLock())
        openEquipmentInfoWindow();
}

void UIHeroWindowEquipmentScrollItem::openEquipmentInfoWindow() const {
    const auto data = GameUIHelper::makeWindowData<UIEquipmentInfoWindowData>(
        eResource::UIEquipmentInfoWindow, eUILayer::Medium, UIWindowData::eInactiveCurrent::None);
    data->heroId = m_heroId;
    data->equipmentId = m_equipmentId;
    data->grade = m_grade;
    data->isEquip = m_isEquip;
    GameUIHelper::getInstance()->openGameWindow(data);
}

void UIHeroWindowEquipmentScrollView::onCreated() {
    using Self = UIHeroWindowEquipmentScrollView;
    registMessage(eUIMessage::EnhanceEquipment, &Self::enhanceEquipmentCallback);
    registMessage(eUIMessage::EquipEquipment, &Self::equipEquipmentCallback);
    // The shop can open over the hero window, and a draw there may bring new pieces.
    registMessage(eUIMessage::UpdateFragments, &Self::requestGetHero);
}

void UIHeroWindowEquipmentScrollView::initialize(const BaseData& data) {
    m_heroId = data.as<Data>().heroId;
    m_tab = data.as<Data>().tab;
    requestGetHero();
    setVerticalNomalize_n(1, true);
}

// Also runs on UpdateFragments, with the hero and tab of the last initialize. A failed request
// leaves the cells as they are.
void UIHeroWindowEquipmentScrollView::requestGetHero() {
    GameLocalDataHelper::getInstance()->request(Req_GetHero{.heroId = m_heroId}, [this](const Res_GetHero& res) {
        if (res.isSuccess())
            initItems(*res.hero);
    });
}

void UIHeroWindowEquipmentScrollView::initItems(const LocalHero& hero) {
    GameLocalDataHelper::getInstance()->requestGetItems([&](const auto& items) {
        const std::vector<int> ids = getEquipmentIdsByObjectType(m_tab);
        const OrderedSet<int> worn = hero.getHashEquipmentIds();
        // The cells must exist before getItem fills them by index.
        resizeItem(static_cast<int>(ids.size()));
        // Cells follow the order of the ids. With ids 5, 9, 7 and only 9 owned, cell 1 shows the
        // owned grade while cells 0 and 2 are locked at their base grade.
        for (int index = 0; const int id : ids)
            getItem<Item>(index++)->initialize(m_heroId, id, tableOf<EquipmentGradeTable>().getBaseGrade(id),
                                               items->find(id), worn.contains(id));
    });
}

Ref<UIHeroWindowEquipmentScrollItem> UIHeroWindowEquipmentScrollView::findItem(int equipmentId) const {
    return find<Item>([equipmentId](Ref<Item> item) { return item->equipmentId() == equipmentId; });
}

void UIHeroWindowEquipmentScrollView::enhanceEquipmentCallback(const LocalItemPtr& item) {
    // The piece may be filtered out by the current tab; the next load then reads its new grade
    // from the items.
    if (const Ref<Item> cell = findItem(item->id()))
        cell->enhance(*item);
}

// The hero level and the slot index are not needed here. If 9 replaces 5, cell 9 gains the mark
// and cell 5 loses it; either is skipped when it is not in the list.
void UIHeroWindowEquipmentScrollView::equipEquipmentCallback(int, const LocalItemPtr& item, int, int oldEquipmentId) {
    if (const Ref<Item> cell = findItem(item->id()))
        cell->setEquip(true);
    if (const Ref<Item> cell = findItem(oldEquipmentId))
        cell->setEquip(false);
}

} // namespace Game
