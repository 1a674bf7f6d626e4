/*
 * Builds the list of what a stage can bring: gold, the reward item of the chosen difficulty, and
 * the unlocks of a stage that is not yet cleared. setDifficulty starts the list over and packs
 * each entry into a Data that holds either an item or an unlock, then hands it to the base scroll
 * view. The scroll item's initialize turns that Data into an icon, a count text and, for items
 * with a known chance, a percentage.
 */
#include "game/ui/lobby/stage/UIStageRewardScrollView.h"

#include "game/common/Define.h"
#include "game/helper/GameResourceHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalChapter.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/table/lobby/ItemTables.h"
#include "game/text/StringHelper.h"

namespace Game {

REGISTER_COMPONENT(UIStageRewardScrollItem);
REGISTER_COMPONENT(UIStageRewardScrollView);

void UIStageRewardScrollItem::describe(Fields<UIStageRewardScrollItem>& f) {
    f("m_icon", &UIStageRewardScrollItem::m_icon)("m_count", &UIStageRewardScrollItem::m_count);
    f("m_probability", &UIStageRewardScrollItem::m_probability);
}

void UIStageRewardScrollItem::initialize(UIScrollView& scrollView, const BaseData& baseData, int itemIndex) {
    UIScrollItem::initialize(scrollView, baseData, itemIndex);
    const Data& data = baseData.as<Data>();
    const auto resources = GameResourceHelper::getInstance();
    // Hidden first, since only setProbability shows it, and that is skipped for an unlock and
    // returns early for a negative value.
    m_probability->object().setActive(false);
    if (data.item) {
        m_icon->sprite = resources->getSprite(rowOf<ItemRow>(data.item->itemId)->spriteId());
        setCount(data.item->count);
        setProbability(data.item->probability);
    } else if (data.unlock) {
        m_icon->sprite = resources->getSprite(data.unlock->spriteId);
        m_count->text = StringHelper::get("unlock");
    }
}

void UIStageRewardScrollItem::setCount(iMinMax count) {
    // A range of {3, 3} is written as one number through toX, while {3, 5} becomes "X 3~5".
    m_count->text =
        count.min == count.max ? StringHelper::toX(count.min) : formatText("X {0:N0}~{1:N0}", count.min, count.max);
}

void UIStageRewardScrollItem::setProbability(int probability) {
    if (probability < 0)
        return;
    m_probability->object().setActive(true);
    m_probability->text = fmt::format("{}%", probability);
}

void UIStageRewardScrollView::setDifficulty(int stageId, int stageDifficultyId) {
    Dispose();
    const auto row = rowOf<StageDifficultyRow>(stageDifficultyId);
    const int gold = row->getRewardGold(true);
    // The amount of gold is fixed, so min equals max and the single-number form is used; -1 keeps
    // the percentage hidden.
    addItem(Define::GOLD_ITEM_ID, {gold, gold}, -1);
    addItem(row->rewardItemId(), row->rewardItemCount(), row->rewardItemChance());
    addUnlockItems(stageId);
}

void UIStageRewardScrollView::addItem(int itemId, iMinMax count, int probability) {
    UIStageRewardScrollItem::Data data;
    data.item = {itemId, count, probability};
    UIScrollView::addItem(data);
}

void UIStageRewardScrollView::addUnlockItems(int stageId) {
    GameLocalDataHelper::getInstance()->requestGetStageStatus([&](const std::shared_ptr<LocalStageStatus>& status) {
        // Compares ids, so it relies on stage ids rising in the order of play. For stage 5, a last
        // cleared stage of 4 lists the unlocks, while 5 or more leaves them out.
        if (status->lastClearStageId() >= stageId)
            return;
        for (const StageUnlockData& unlock : GameTableHelper::instance().getStageUnlockDatas(stageId))
            addUnlockItem(unlock.spriteId);
    });
}

void UIStageRewardScrollView::addUnlockItem(int spriteId) {
    UIStageRewardScrollItem::Data data;
    data.unlock = {spriteId};
    UIScrollView::addItem(data);
}

} // namespace Game
