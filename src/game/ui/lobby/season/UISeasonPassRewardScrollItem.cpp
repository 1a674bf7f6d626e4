/*
 * Shows one level of the season pass: its level text, its gauge, and a free and a premium reward,
 * each with a status that names the clip to play. The scroll view fills the cell through
 * initialize, and later the pass is read again through initStatus or updateStatus. The first
 * honours a level-up that is still to be shown, the second goes by the pass's real level. The two
 * receive methods end in requestReceive, which changes the status only after the request has
 * succeeded.
 */
#include "game/ui/lobby/season/UISeasonPassRewardScrollItem.h"

#include "game/helper/GameResourceHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/SeasonPassPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ItemTables.h"
#include "game/table/lobby/SeasonPassTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/badge/GameUINotificationHelper.h"
#include "game/ui/lobby/LobbyWidgets.h"
#include "game/ui/lobby/shop/Orders.h"
#include "zelnor/routine/CoroutineHelper.h"
#include "zelnor/value/IdValues.h"

namespace Game {

REGISTER_COMPONENT(UISeasonPassRewardScrollItem);
REGISTER_COMPONENT(UISeasonPassRewardScrollItemGauge);

constexpr eSeasonPass tracks[] = {eSeasonPass::Free, eSeasonPass::Premium};

void UISeasonPassRewardScrollItemGauge::describe(Fields<UISeasonPassRewardScrollItemGauge>& f) {
    using Self = UISeasonPassRewardScrollItemGauge;
    f("m_bgLine", &Self::m_bgLine)("m_circle", &Self::m_circle)("m_bar", &Self::m_bar);
}

void UISeasonPassRewardScrollItemGauge::initialize(int level, int shownLevel) {
    // Level 1 has no level before it, so it gets neither line nor bar. With shownLevel 3, levels 2
    // and 3 show a full bar and a circle, while level 4 shows its line alone.
    m_bgLine->setActive(level != 1);
    m_bar->object().setActive(level != 1 && shownLevel >= level);
    m_bar->fill = 1;
    m_circle->setActive(shownLevel >= level);
}

void UISeasonPassRewardScrollItemGauge::playAnimation(float time) {
    playGaugeFillSound();
    // initialize leaves the bar off for a level not yet reached, so it must be switched on here
    // before it can fill.
    m_bar->object().setActive(true);
    m_bar->fill = 0;
    startRoutine(CoroutineHelper::coChangeValue(0.f, 1.f, CoroutineHelper::createTimeType(time),
                                                [this](float fill, bool isDone) {
                                                    m_bar->fill = fill;
                                                    // Off while the bar is filling, and on with the last
                                                    // step.
                                                    m_circle->setActive(isDone);
                                                }));
}

void UISeasonPassRewardScrollItem::RewardItem::setStatus(eStatus newStatus, float normalizedTime, bool isForce) {
    // The new status is stored in any case, but a clip starts only on a change or when forced, so
    // setting the same status twice does not restart its animation.
    if (std::exchange(status, newStatus) != newStatus || isForce)
        animator->play(enumName(status), normalizedTime);
}

void UISeasonPassRewardScrollItem::describe(Fields<UISeasonPassRewardScrollItem>& f) {
    using Self = UISeasonPassRewardScrollItem;
    f("m_levelText", &Self::m_levelText)("m_gauge", &Self::m_gauge);
    f("m_freeRewardItem", &Self::m_freeRewardItem)("m_premiumRewardItem", &Self::m_premiumRewardItem);
    f.method("onReceiveFreeReward", &Self::onReceiveFreeReward);
    f.method("onReceivePremiumReward", &Self::onReceivePremiumReward);
}

void UISeasonPassRewardScrollItem::initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) {
    UIScrollItem::initialize(scrollView, data, itemIndex);
    const SeasonPassRewardRow& row = *data.as<Data>().seasonPassRewardRow;
    m_level = row.level();
    m_levelText->text = StringHelper::toLevel(m_level);
    for (const eSeasonPass type : tracks) {
        // Both tracks must name an item that has a row, since the sprite id is read straight from
        // it.
        const IdCount reward = row.getReward(type);
        rewardItem(type).icon->sprite =
            GameResourceHelper::getInstance()->getSprite(rowOf<ItemRow>(reward.id)->spriteId());
        rewardItem(type).value->text = StringHelper::toX(reward.count);
    }
    // Needs m_level, which is compared with the pass. A new cell starts at None, so its first
    // status plays a clip without being forced.
    initStatus(*data.as<Data>().seasonPass, false);
}

void UISeasonPassRewardScrollItem::initStatus(const LocalSeasonPass& seasonPass, bool isForce) {
    const auto& applied = seasonPass.appliedReservedExpData();
    // If the pass has gone from level 3 to 5 and the old level is still to be shown, cells 4 and 5
    // stay locked with no bar, while cells 1 to 3 take their status from the pass.
    const int shownLevel = applied.isApplied ? applied.oldLevel : seasonPass.level();
    m_gauge->initialize(m_level, shownLevel);
    if (m_level <= shownLevel)
        return updateStatus(seasonPass, isForce);
    for (const eSeasonPass type : tracks)
        rewardItem(type).setStatus(eStatus::Lock, 1, isForce);
}

void UISeasonPassRewardScrollItem::updateStatus(const LocalSeasonPass& seasonPass, bool isForce) {
    for (const eSeasonPass type : tracks)
        updateStatus(type, seasonPass, isForce);
}

void UISeasonPassRewardScrollItem::setStatus(eSeasonPass type, const LocalSeasonPass& seasonPass, float normalizedTime,
                                             bool isForce) {
    // The level gives a first answer, which the tests below may replace. Premium rewards stay
    // locked without an active premium pass, whatever has been received; otherwise a received
    // reward shows as Received. At pass level 5 without premium, an untaken level 4 is
    // EnableReceive on the free track and Lock on the premium one.
    eStatus status = m_level > seasonPass.level() ? eStatus::Lock : eStatus::EnableReceive;
    if (type == eSeasonPass::Premium && !seasonPass.isActivePremium())
        status = eStatus::Lock;
    else if (seasonPass.isReceived(type, m_level))
        status = eStatus::Received;
    rewardItem(type).setStatus(status, normalizedTime, isForce);
}

// Does not ask the pass what was received, so it suits only a level that has just been reached.
// Without premium, the premium reward keeps the status it has.
void UISeasonPassRewardScrollItem::setEnableReceiveStatus(bool isActivePremium) {
    m_freeRewardItem.setStatus(eStatus::EnableReceive, 0);
    if (isActivePremium)
        m_premiumRewardItem.setStatus(eStatus::EnableReceive, 0);
}

// Sends no request and changes only what is shown; locked rewards stay locked.
void UISeasonPassRewardScrollItem::setEnableReceiveToReceived() {
    for (const eSeasonPass type : tracks)
        if (getStatus(type) == eStatus::EnableReceive)
            rewardItem(type).setStatus(eStatus::Received, 0);
}

void UISeasonPassRewardScrollItem::requestReceive(eSeasonPass type) {
    // The shown status decides: a locked or received reward sends nothing.
    if (getStatus(type) != eStatus::EnableReceive)
        return;
    GameLocalDataHelper::getInstance()->request(
        Req_ReceiveSeasonPassReward{.level = m_level, .seasonPassType = type}, [&](const auto& res) {
            // After a failure the reward stays EnableReceive, so it can be tried again.
            if (!res.isSuccess())
                return;
            setStatus(type, *res.seasonPass, 0, false);
            showCurrencies(res.addItemResults, &rewardItem(type).icon->object());
            GameUINotificationHelper::getInstance()->refreshSeasonPass();
        });
}

} // namespace Game
