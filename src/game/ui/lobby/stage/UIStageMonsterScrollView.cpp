/*
 * Shows the monsters of one stage difficulty as portraits that are added one at a time.
 * setDifficulty empties the list and starts a routine that adds a cell, waits and goes on to the
 * next. Each cell looks up its monster's row and draws itself from that.
 */
#include "game/ui/lobby/stage/UIStageMonsterScrollView.h"

#include "game/helper/GameResourceHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/MonsterTables.h"
#include "game/table/battle/WaveTables.h"

namespace Game {

REGISTER_COMPONENT(UIStageMonsterScrollItem);
REGISTER_COMPONENT(UIStageMonsterScrollView);

void UIStageMonsterScrollItem::describe(Fields<UIStageMonsterScrollItem>& f) {
    f("m_icon", &UIStageMonsterScrollItem::m_icon)("m_bg", &UIStageMonsterScrollItem::m_bg);
    f("m_stars", &UIStageMonsterScrollItem::m_stars)("m_boss", &UIStageMonsterScrollItem::m_boss);
}

void UIStageMonsterScrollItem::initialize(UIScrollView& scrollView, const BaseData& baseData, int itemIndex) {
    UIScrollItem::initialize(scrollView, baseData, itemIndex);
    const auto row = rowOf<MonsterRow>(baseData.as<Data>().monsterId);
    const auto resources = GameResourceHelper::getInstance();
    m_icon->sprite = resources->getSprite(row->iconId());
    m_bg->sprite = resources->getMonsterTypeBg(row->monsterType());
    setStars(row->monsterType());
    m_boss->setActive(row->monsterType() == eMonsterType::Boss);
}

// Sets each star on or off, so nothing is left from before. With three stars, a type value of 2
// lights the first two and hides the third.
void UIStageMonsterScrollItem::setStars(eMonsterType monsterType) {
    for (int i = 0; i < std::ssize(m_stars); ++i)
        m_stars[i]->setActive(i < toInt(monsterType));
}

void UIStageMonsterScrollView::setDifficulty(int stageDifficultyId) {
    // The running routine has to stop before the list is emptied, or it would go on adding
    // monsters of the former difficulty.
    stopAllRoutines();
    Dispose();
    startRoutine(coAddItems(stageDifficultyId));
}

Routine UIStageMonsterScrollView::coAddItems(int stageDifficultyId) {
    const auto monsterIds = tableOf<WaveTable>().getSpawnMonsterIds(stageDifficultyId);
    for (const int monsterId : monsterIds) {
        addItem(monsterId);
        // The wait follows the add, so the first monster appears without this delay.
        co_await waitSeconds(m_addItemDelay);
    }
}

void UIStageMonsterScrollView::addItem(int monsterId) {
    UIStageMonsterScrollItem::Data data;
    data.monsterId = monsterId;
    // Needs the class name, because this class's own addItem hides the inherited one.
    UIScrollView::addItem(data);
}

} // namespace Game
