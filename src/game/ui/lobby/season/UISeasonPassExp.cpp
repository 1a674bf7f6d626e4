/*
 * Drives the season pass's level, experience bar and purchase of experience. On initialize it
 * either shows the current values at once or, if reserved experience was applied, replays the
 * climb from the old level to the new one. A purchase goes from a click through the confirmation
 * window and the server request to a similar animation. Lock messages bracket these animations,
 * and this component listens to them too, so m_isLock follows what it sends and blocks another
 * purchase meanwhile.
 */
#include "game/ui/lobby/season/UISeasonPassExp.h"

#include "game/common/ResourceIds.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/SeasonPassPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/SeasonPassTables.h"
#include "game/table/system/SettingTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/badge/GameUINotificationHelper.h"
#include "game/ui/common/currency/eUICurrencyPosition.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/lobby/shop/Orders.h"
#include "game/world/messages/SetCurrencyItemMsg.h"
#include "zelnor/ui/core/UICanvasGroup.h"
#include "zelnor/ui/window/UIWindow.h"

namespace Game {

REGISTER_COMPONENT(UISeasonPassExp);

namespace {

int expPerLevel() {
    return rowOf<GameSettingRow>(GameSettingRow::eType::SeasonPassExpPerLevel)->toIntValue();
}

int levelPrice() {
    return rowOf<GameSettingRow>(GameSettingRow::eType::SeasonPassExpBuyGem)->toIntValue();
}

} // namespace

void UISeasonPassExp::describe(Fields<UISeasonPassExp>& f) {
    using Self = UISeasonPassExp;
    f("m_levelText", &Self::m_levelText)("m_gauge", &Self::m_gauge)("m_expBuyGem", &Self::m_expBuyGem);
    f("m_buyExp", &Self::m_buyExp)("m_maxLevel", &Self::m_maxLevel);
    f.method("onBuyExp", &Self::onBuyExp).method("onExpCondition", &Self::onExpCondition);
}

void UISeasonPassExp::onCreated() {
    registMessage(eUIMessage::UpdateCurrency, &UISeasonPassExp::onUpdateCurrency);
    registMessage(eUIMessage::LockSeasonPass, &UISeasonPassExp::onLock);
}

void UISeasonPassExp::initialize(const std::shared_ptr<LocalSeasonPass>& seasonPass) {
    // Ends an animation still running from an earlier call, which would otherwise overwrite the
    // values set below.
    stopAnimation();
    if (seasonPass->appliedReservedExpData().isApplied) {
        startRoutine(coPlayReservedExpAnimation(seasonPass));
    } else {
        setLevel(seasonPass->id(), seasonPass->level());
        m_gauge->setValue(seasonPass->exp(), expPerLevel());
    }
    m_expBuyGem->text = StringHelper::toNeedCurrency(levelPrice());
}

// The gauge runs routines of its own, so stopping this component's routines alone would leave the
// bar moving.
void UISeasonPassExp::stopAnimation() {
    stopAllRoutines();
    if (m_gauge)
        m_gauge->stopAllRoutines();
    // A routine stopped halfway never reaches its own unlock message, so it is sent here or the
    // buttons would stay locked. An object already being destroyed sends nothing.
    if (m_isLock && !object().isDoomed())
        sendMessage(eUIMessage::LockSeasonPass, false);
}

void UISeasonPassExp::setLevel(int seasonPassId, int level) {
    m_level = level;
    m_levelText->text = StringHelper::toLevel(level);
    // A level above the table's highest also counts as the maximum.
    m_isMaxLevel = level >= tableOf<SeasonPassRewardTable>().findMaxLevel(seasonPassId);
    m_maxLevel->setActive(m_isMaxLevel);
    // At the maximum there is nothing left to buy, so the gem balance is not requested.
    if (!m_isMaxLevel)
        GameLocalDataHelper::getInstance()->requestGetCurrency(eCurrency::Gem,
                                                               [this](std::int64_t count) { checkEnoughGem(count); });
}

void UISeasonPassExp::checkEnoughGem(std::int64_t count) const {
    // Having exactly the price is enough: at a price of 100, 100 gems enable the button and 99 do
    // not.
    m_buyExp->setInteractable(count >= levelPrice());
}

void UISeasonPassExp::onUpdateCurrency(eCurrency currencyType, const LocalItemPtr& item) {
    if (currencyType == eCurrency::Gem)
        checkEnoughGem(item->count());
}

void UISeasonPassExp::onBuyExp() {
    if (m_isMaxLevel || m_isLock)
        return;
    // The request runs only as the order's callback, so the click itself spends nothing.
    const auto order = makeOrder(eOrderType::Gem, levelPrice(), boundTo(this, [this] { requestBuyExp(); }));
    order->buyItemName = StringHelper::get("season_pass_exp_value", expPerLevel());
    GameUIHelper::getInstance()->openOrderConfimWindow(order);
}

void UISeasonPassExp::requestBuyExp() {
    GameLocalDataHelper::getInstance()->request(Req_BuySeasonPassExp{}, [this](const auto& res) {
        // A failure leaves level, gems and badges as they were.
        if (!res.isSuccess())
            return;
        startRoutine(playBuyExpAnimation(res.seasonPass));
        SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.gem);
        GameUINotificationHelper::getInstance()->refresh(eNotification::SeasonPassReward);
    });
}

// The pass is taken by value so that the coroutine holds it across its suspensions. The bar fills
// once, whatever level the answer carries, and the level text changes only after that.
Routine UISeasonPassExp::playBuyExpAnimation(std::shared_ptr<LocalSeasonPass> seasonPass) {
    sendMessage(eUIMessage::LockSeasonPass, true);
    co_await coFillGauge(seasonPass->level());
    sendMessage(eUIMessage::LockSeasonPass, false);
    setLevel(seasonPass->id(), seasonPass->level());
    sendMessage(eUIMessage::UpdateSeasonPassStatus, seasonPass);
    showRemainingExp(seasonPass->exp());
}

Routine UISeasonPassExp::coPlayReservedExpAnimation(std::shared_ptr<LocalSeasonPass> seasonPass) {
    GameUINotificationHelper::getInstance()->refresh(eNotification::SeasonPassReward);
    sendMessage(eUIMessage::LockSeasonPass, true);
    // Starts from the values before the reserved experience, as the pass itself already holds the
    // new ones.
    m_gauge->setValue(seasonPass->appliedReservedExpData().oldExp, expPerLevel());
    setLevel(seasonPass->id(), seasonPass->appliedReservedExpData().oldLevel);
    // Plays one full bar per level gained. From level 3 to 5 it fills and empties twice,
    // announcing 4 and then 5; if the level did not change, the loop is skipped. setLevel advances
    // m_level, which ends the loop.
    while (m_level < seasonPass->level()) {
        co_await coFillGauge(m_level + 1);
        m_gauge->setValue(0);
        setLevel(seasonPass->id(), m_level + 1);
        // Sent after setLevel, so m_level is already the level just reached.
        sendMessage(eUIMessage::ApplySeasonPassReservedExp, m_level, seasonPass->isActivePremium());
    }
    showRemainingExp(seasonPass->exp());
    sendMessage(eUIMessage::LockSeasonPass, false);
}

Routine UISeasonPassExp::coFillGauge(int level) {
    // Passes on the time the gauge needs for a full bar, so that the reward track can move at the
    // same pace.
    sendMessage(eUIMessage::PlaySeasonPassRewardGaugeAnimation, level, m_gauge->calcAnimationTime(m_gauge->maxValue()));
    m_gauge->setAnimation(m_gauge->maxValue());
    // Callers rely on the bar being full on return, since they change the level or reset the bar
    // next.
    co_await waitUntil([this] { return m_gauge->isFull(); });
}

void UISeasonPassExp::showRemainingExp(int exp) const {
    // At the maximum level the bar stays full. Otherwise it starts from empty and climbs to the
    // leftover, so 30 leftover experience animates from 0 to 30.
    m_gauge->setValue(m_isMaxLevel ? m_gauge->maxValue() : 0);
    if (!m_isMaxLevel)
        m_gauge->setAnimation(exp);
}

void UISeasonPassExp::onExpCondition() {
    GameUIHelper::getInstance()->openGameWindow(GameUIHelper::makeWindowData(
        eResource::UISeasonPassExpWindow, eUILayer::Medium, UIWindowData::eInactiveCurrent::None));
}

} // namespace Game
