/*
 * Runs the season's reward track, its premium and claim-all buttons, and the countdown to the next
 * season. Initialize hands the pass to the scroll view and starts the countdown; when that ends,
 * the server is asked to reset the pass and a message carries any new season onward. Purchases and
 * claims change the display only after a successful answer, and then refresh the season pass
 * badges. Both buttons ignore clicks while a lock message is in force.
 */
#include "game/ui/lobby/season/UISeasonPassReward.h"

#include "game/common/ItemEnums.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/SeasonPassPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/SeasonPassTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/badge/GameUINotificationHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/lobby/LeftTime.h"
#include "game/ui/lobby/shop/Orders.h"

namespace Game {

REGISTER_COMPONENT(UISeasonPassReward);
REGISTER_COMPONENT(UISeasonPassLeftTime);

void UISeasonPassLeftTime::initialize(int seasonPassId) {
    // Initialize can be called again for the same label, so the earlier countdown must stop or two
    // would write to it.
    stopAllRoutines();
    startRoutine(coCountDown(seasonPassId));
}

Routine UISeasonPassLeftTime::coCountDown(int seasonPassId) {
    const int nextId = rowOf<SeasonPassRow>(seasonPassId)->nextId();
    // A next id of 0 means no season follows: the label shows zero time and no reset is requested.
    if (nextId == 0) {
        m_leftTime->text = StringHelper::toLeftTime(0, 0, 0, 0);
        co_return;
    }
    co_await coShowLeftTime(m_leftTime, rowOf<SeasonPassRow>(nextId)->startDate());
    GameLocalDataHelper::getInstance()->request(Req_ResetSeasonPass{}, [&](const auto& res) {
        // The message goes out only if the server really moved to another season; an answer with
        // the same id changes nothing here.
        if (res.isSuccess() && res.seasonPass->id() != seasonPassId)
            sendMessage(eUIMessage::ResetSeasonPass, res.seasonPass);
    });
}

void UISeasonPassReward::describe(Fields<UISeasonPassReward>& f) {
    using Self = UISeasonPassReward;
    f("m_scrollView", &Self::m_scrollView)("m_premiumPass", &Self::m_premiumPass);
    f("m_receiveAll", &Self::m_receiveAll)("m_leftTime", &Self::m_leftTime);
    f.method("onBuyPremiumPass", &Self::onBuyPremiumPass).method("onReceiveAll", &Self::onReceiveAll);
}

void UISeasonPassReward::onCreated() {
    // Must be read before setActivePremiumPass first moves the icon, as that method starts from
    // this position each time.
    m_oriPremiumIconPosition = m_premiumPass.icon->localPosition();
    registMessage(eUIMessage::LockSeasonPass, &UISeasonPassReward::onLock);
}

void UISeasonPassReward::initialize(const std::shared_ptr<LocalSeasonPass>& seasonPass) {
    m_seasonPassId = seasonPass->id();
    UISeasonPassRewardScrollView::Data track;
    track.seasonPass = seasonPass;
    m_scrollView->initialize(track);
    m_leftTime->initialize(m_seasonPassId);
    setActivePremiumPass(seasonPass->isActivePremium());
    // When reserved experience was applied, UISeasonPassExp replays the level-ups along the track,
    // so the view does not jump to the first claimable reward.
    if (!seasonPass->appliedReservedExpData().isApplied)
        m_scrollView->snapToFirstEnableReceiveItem(seasonPass->isActivePremium());
}

void UISeasonPassReward::reset(const std::shared_ptr<LocalSeasonPass>& seasonPass) {
    // Only a different season needs a full rebuild. For the same one the existing items get their
    // new status and the countdown restarts.
    if (seasonPass->id() != m_seasonPassId)
        return initialize(seasonPass);
    m_scrollView->updateItemStatus(*seasonPass, true);
    m_leftTime->initialize(m_seasonPassId);
}

void UISeasonPassReward::setActivePremiumPass(bool isActive) const {
    m_premiumPass.button->setActive(!isActive);
    // Working from the saved position keeps repeated calls from adding up. With a saved y of 40,
    // an active pass puts the icon at 0 and an inactive one returns it to 40.
    Vec3 position = m_oriPremiumIconPosition;
    if (isActive)
        position.y = 0;
    m_premiumPass.icon->setLocalPosition(position);
}

void UISeasonPassReward::onBuyPremiumPass() {
    if (m_isLock)
        return;
    // The order carries no currency and a price of 0; the purchase request follows once the
    // order's callback runs.
    const auto order = makeOrder(eOrderType::None, 0, boundTo(this, [this] { requestBuyPremiumPass(); }));
    order->buyItemName = StringHelper::get("premium_pass");
    GameUIHelper::getInstance()->openOrderConfimWindow(order);
}

void UISeasonPassReward::requestBuyPremiumPass() {
    GameLocalDataHelper::getInstance()->request(Req_BuyPremiumPass{}, [this](const auto& res) {
        if (!res.isSuccess())
            return;
        setActivePremiumPass(true);
        // Hands the updated pass to whoever listens, as this method itself changes only the button
        // and the icon.
        sendMessage(eUIMessage::BuyPremiumPass, res.seasonPass);
        GameUINotificationHelper::getInstance()->refreshSeasonPass();
    });
}

void UISeasonPassReward::onReceiveAll() {
    if (m_isLock)
        return;
    GameLocalDataHelper::getInstance()->request(Req_ReceiveAllSeasonPassReward{}, [this](const auto& res) {
        if (!res.isSuccess())
            return;
        // Marks the claimable items as received in place, so the track is not rebuilt.
        m_scrollView->setEnableReceiveToReceived();
        // Shows what the server actually granted, with the claim-all button passed along as the
        // source object.
        showCurrencies(res.addItemResults, &m_receiveAll->object());
        GameUINotificationHelper::getInstance()->refreshSeasonPass();
    });
}

} // namespace Game
