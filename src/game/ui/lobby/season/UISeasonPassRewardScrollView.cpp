/*
 * Holds a cell for each reward row of one season pass and keeps the cells in step with that pass.
 * onCreated ties four messages to their handlers, and initialize builds the cells that the
 * handlers and the public methods search or walk through. Refreshing goes two ways: through
 * initStatus, which honours a level-up still to be shown, or through updateStatus, which goes by
 * the pass's real level.
 */
#include "game/ui/lobby/season/UISeasonPassRewardScrollView.h"

#include "game/table/GameTableHelper.h"
#include "game/table/lobby/SeasonPassTables.h"
#include "game/ui/common/eUIMessage.h"
#include "zelnor/common/Logx.h"

namespace Game {

REGISTER_COMPONENT(UISeasonPassRewardScrollView);

void UISeasonPassRewardScrollView::onCreated() {
    using Self = UISeasonPassRewardScrollView;
    registMessage(eUIMessage::UpdateSeasonPassStatus, &Self::onUpdateStatus);
    registMessage(eUIMessage::BuyPremiumPass, &Self::onBuyPremiumPass);
    registMessage(eUIMessage::ApplySeasonPassReservedExp, &Self::onApplyReservedExp);
    registMessage(eUIMessage::PlaySeasonPassRewardGaugeAnimation, &Self::onPlayGaugeAnimation);
}

void UISeasonPassRewardScrollView::initialize(const BaseData& data) {
    Dispose();
    setHorizontalNomalize_n(0, true);
    // One Data serves for the whole loop: the pass stays the same and only the row changes before
    // each addItem.
    Cell::Data cell;
    cell.seasonPass = data.as<Data>().seasonPass;
    for (const auto& row : tableOf<SeasonPassRewardTable>().findRows(cell.seasonPass->id(), true)) {
        cell.seasonPassRewardRow = row;
        addItem(cell);
    }
}

// Goes through initStatus, so the gauges are set again along with both rewards.
void UISeasonPassRewardScrollView::updateItemStatus(const LocalSeasonPass& seasonPass, bool isForce) const {
    for (const Ref<Cell>& cell : getItemEnumerator<Cell>())
        cell->initStatus(seasonPass, isForce);
}

// Changes one track and leaves the gauges alone. It compares with the pass's real level, not with
// the old level of a level-up still to be shown.
void UISeasonPassRewardScrollView::updateItemStatus(eSeasonPass type, const LocalSeasonPass& seasonPass,
                                                    bool isForce) const {
    for (const Ref<Cell>& cell : getItemEnumerator<Cell>())
        cell->updateStatus(type, seasonPass, isForce);
}

void UISeasonPassRewardScrollView::setEnableReceiveToReceived() const {
    for (const Ref<Cell>& cell : getItemEnumerator<Cell>())
        cell->setEnableReceiveToReceived();
}

auto UISeasonPassRewardScrollView::findItem(int level) const -> Ref<Cell> {
    return find<Cell>([level](Ref<Cell> cell) { return cell->level() == level; });
}

// A premium reward counts only with an active premium pass. If no cell has anything to receive,
// the view stays where it is.
void UISeasonPassRewardScrollView::snapToFirstEnableReceiveItem(bool isActivePremium) {
    const Ref<Cell> first = find<Cell>([isActivePremium](Ref<Cell> cell) {
        return cell->getStatus(eSeasonPass::Free) == Cell::eStatus::EnableReceive ||
               (isActivePremium && cell->getStatus(eSeasonPass::Premium) == Cell::eStatus::EnableReceive);
    });
    if (first)
        snapToHorizontal(getItemIndex(first), true);
}

// Not by initStatus: the pass still tells of the last level-up, whose rewards that would lock again.
void UISeasonPassRewardScrollView::onUpdateStatus(const std::shared_ptr<LocalSeasonPass>& seasonPass) {
    for (const Ref<Cell>& cell : getItemEnumerator<Cell>())
        cell->updateStatus(*seasonPass, false);
}

// The purchase does not touch the free track. Premium rewards up to the pass's level that are not
// yet received turn from Lock to EnableReceive.
void UISeasonPassRewardScrollView::onBuyPremiumPass(const std::shared_ptr<LocalSeasonPass>& seasonPass) {
    updateItemStatus(eSeasonPass::Premium, *seasonPass, false);
}

void UISeasonPassRewardScrollView::onApplyReservedExp(int level, bool isActivePremium) {
    const Ref<Cell> cell = findItem(level);
    // A missing cell is logged here, whereas onPlayGaugeAnimation passes over it in silence.
    if (!cell)
        return Logx::error("The season pass has no reward cell for level {0}", level);
    cell->setEnableReceiveStatus(isActivePremium);
    snapToHorizontal(getItemIndex(cell), false);
}

void UISeasonPassRewardScrollView::onPlayGaugeAnimation(int level, float time) {
    if (const Ref<Cell> cell = findItem(level)) {
        cell->playGaugeAnimation(time);
        snapToHorizontal(getItemIndex(cell), false);
    }
}

} // namespace Game
