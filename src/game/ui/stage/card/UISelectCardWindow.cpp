/*
 * Runs the choice of a card from drawing the offers to applying the one taken. Opening reads the
 * mineral balance, loads the cards with a price chosen from it, and pauses the stage. A click
 * comes in through buyCard, goes through one of three payment paths, and ends in
 * completeSelectCard, which starts the closing animation. A redraw is paid first, then fades the
 * old cards and loads new ones. Because the stage is paused throughout, waits and fades run on
 * real time.
 */
#include "game/ui/stage/card/UISelectCardWindow.h"

#include "game/common/SoundIds.h"
#include "game/helper/GameCoroutineHelper.h"
#include "game/helper/GameSoundHelper.h"
#include "game/server/packet/CardPackets.h"
#include "game/settings/GameSettings.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/window/UIOrderConfirmWindow.h"
#include "game/ui/stage/StageScreenAids.h"
#include "game/ui/stage/card/CardEffects.h"
#include "game/world/StageHelper.h"
#include "game/world/messages/SetCurrencyItemMsg.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

REGISTER_COMPONENT(UISelectCardWindow);

namespace {

using eBuyType = UISelectCard::eBuyType;

bool isPaid() {
    return StageHelper::instance().getSelectCardCost() == eCardSelectCost::Paid;
}

const GameSettings::Effect::CardSelect& timing() {
    return GameSettings::instance()->effect().cardSelect;
}

} // namespace

void GameUIHelper::openSelectCardWindow(Ref<Object> parent) {
    const auto data = makeWindowData<UISelectCardWindowData>(eResource::UISelectCardWindow, eUILayer::Bottom);
    data->parent = parent;
    openGameWindow(data);
}

void UISelectCardWindow::describe(Fields<UISelectCardWindow>& f) {
    using Self = UISelectCardWindow;
    f("m_cardsParent", &Self::m_cardsParent)("m_redraw", &Self::m_redraw);
    f("m_redrawNeedMineralText", &Self::m_redrawNeedMineralText)("m_title", &Self::m_title);
    f.method("onRedraw", &Self::onRedraw);
    f.method("onCancel", &Self::onCancel);
}

void UISelectCardWindow::onCreated() {
    registMessage(eUIMessage::UpdateCurrency, &UISelectCardWindow::onUpdateCurrency);
}

// The balance comes first, since it decides both how normal cards are priced and whether a redraw
// can be pressed.
void UISelectCardWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    getIsEnoughMineral([this](std::int64_t mineral, bool isEnough) {
        setCost();
        loadCards(false, isEnough);
        setRedrawNeedMineral(mineral);
        // When the player put the window aside and opens it again, the pause from the first
        // opening is still on.
        if (!TimeHelper::isPause())
            setStagePause(true);
    });
}

void UISelectCardWindow::back() {
    // Going back during a choice or redraw would cancel something already paid for.
    if (!isBusy())
        onCancel();
}

void UISelectCardWindow::onCancel() {
    // Hides the select card buttons and brings the bottom menu back.
    sendMessage(eUIMessage::SetEnableSelectCard, false);
    setStagePause(false);
    onClose();
}

void UISelectCardWindow::getIsEnoughMineral(const std::function<void(std::int64_t, bool)>& callback) {
    // The callback is captured by reference, so it has to be run before this function returns.
    GameLocalDataHelper::getInstance()->requestGetCurrency(
        eCurrency::Mineral, [&](std::int64_t mineral) { callback(mineral, mineral >= getMineralCost()); });
}

// Keeps the redraw button in step with the balance; the prices on the cards stay as they were when
// loaded.
void UISelectCardWindow::onUpdateCurrency(eCurrency currencyType, const LocalItemPtr& item) {
    if (currencyType == eCurrency::Mineral)
        setRedrawNeedMineral(item->count());
}

void UISelectCardWindow::setCost() {
    m_title->text = isPaid() ? StringHelper::get("purchase_card") : StringHelper::get("free_card");
}

// Normal cards are free or paid according to the stage's cost. When paid, they ask for mineral if
// the balance covers it and for gems if not. Special cards ask for gems in either case. With a
// mineral price of 50, a balance of 50 still gives mineral prices and 49 gives gem prices.
void UISelectCardWindow::loadCards(bool isRedraw, bool isEnoughMineral) {
    const eBuyType paidWith = isEnoughMineral ? eBuyType::Mineral : eBuyType::Gem;
    StageHelper::instance().getSelectCards(isRedraw, [&](const auto& normalIds, const auto& specialIds) {
        destroyCards();
        for (const int id : normalIds)
            loadCard(id, isPaid() ? paidWith : eBuyType::Free);
        for (const int id : specialIds)
            loadCard(id, eBuyType::Gem);
    });
}

void UISelectCardWindow::loadCard(int cardId, eBuyType buyType) {
    const auto card = loadWidget<UISelectCard>(eResource::UISelectCard, m_cardsParent);
    // The size before the push is the index the card will have, so the first card gets 0.
    card->initialize(this, static_cast<int>(m_cards.size()), cardId, buyType);
    m_cards.push_back(card);
}

void UISelectCardWindow::destroyCards() {
    // The list is emptied before the cards go, so the next loadCard starts again from index 0.
    for (const auto& card : std::exchange(m_cards, {})) {
        // Out of this frame's layout.
        card->object().setActive(false);
        card->object().destroy();
    }
}

void UISelectCardWindow::setRedrawNeedMineral(std::int64_t mineral) {
    using enum GameSettingRow::eType;
    const int base = gameSettingValue(BaseMineralForRedrawCard);
    const int percent = gameSettingValue(IncPercentageMineralForRedrawCard);
    // Each redraw adds the same share of the base, not of the last price. With a base of 100 and
    // 50 percent, the price is 100 at first, 150 after one redraw and 250 after three. Dividing
    // last keeps the loss from rounding down below one mineral.
    m_redrawNeedMineral = base + base * percent * StageHelper::instance().cardRedrawCount() / 100;
    m_redrawNeedMineralText->text = StringHelper::toString(m_redrawNeedMineral, "N0");
    m_redraw->setInteractable(mineral >= m_redrawNeedMineral);
}

// The path follows the price shown, not the kind of card: a normal card priced in gems is
// confirmed and bought like a special one.
void UISelectCardWindow::buyCard(int cardIndex, eBuyType buyType) {
    if (buyType == eBuyType::Mineral)
        requestPayToDrawCard(cardIndex);
    else if (buyType == eBuyType::Gem)
        openBuySpecialCardConfirmWindow(cardIndex);
    else
        requestSelectCard(cardIndex);
}

// The last step for free cards and for those paid in mineral. A failed reply leaves the window
// open with the cards as they were.
void UISelectCardWindow::requestSelectCard(int cardIndex) {
    const Req_SelectCard request{.cardId = m_cards.at(cardIndex)->cardId()};
    GameLocalDataHelper::getInstance()->request(request, [&](const Res_SelectCard& res) {
        if (res.isSuccess())
            completeSelectCard(cardIndex);
    });
}

void UISelectCardWindow::requestPayToDrawCard(int cardIndex) {
    GameLocalDataHelper::getInstance()->request(Req_PayToDrawCard{}, [&](const Res_PayToDrawCard& res) {
        if (!res.isSuccess())
            return;
        SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.mineral);
        // The card is asked for only after the payment succeeded.
        requestSelectCard(cardIndex);
    });
}

void UISelectCardWindow::openBuySpecialCardConfirmWindow(int cardIndex) {
    const auto order = std::make_shared<UIOrderConfirmWindowData>();
    order->titleCode = stringCode("buy_confirm");
    order->bodyCode = stringCode("buy_this_card");
    order->orderType = eOrderType::Gem;
    order->orderPrice = UISelectCard::getPrice(eBuyType::Gem);
    order->buyItemName = m_cards.at(cardIndex)->cardName();
    // Nothing is bought until this callback runs, so the index is copied into it to outlive this
    // call.
    order->orderCallback = boundTo(this, [this, cardIndex] { requestBuySpecialCard(cardIndex); });
    GameUIHelper::getInstance()->openOrderConfimWindow(order);
}

void UISelectCardWindow::requestBuySpecialCard(int cardIndex) {
    const Req_BuySpecialCard request{.cardId = m_cards.at(cardIndex)->cardId()};
    GameLocalDataHelper::getInstance()->request(request, [&](const Res_BuySpecialCard& res) {
        if (!res.isSuccess())
            return;
        // The gem display is updated only when the reply carries a gem item; the choice completes
        // either way.
        if (res.gem)
            SetCurrencyItemMsg::post(eUICurrencyPosition::Window, res.gem);
        completeSelectCard(cardIndex);
    });
}

// Reached once the server has accepted the choice. The buttons around the window go away now,
// while the window stays up for the animation.
void UISelectCardWindow::completeSelectCard(int cardIndex) {
    startRoutine(coSelect(cardIndex));
    StageHelper::instance().clearCardSelectStatus();
    sendMessage(eUIMessage::SetEnableSelectCard, false);
    sendMessage(eUIMessage::CompleteSelectCard, m_cards.at(cardIndex)->cardId());
}

Routine UISelectCardWindow::coSelect(int cardIndex) {
    GameSoundHelper::getInstance()->playSingle(toInt(eUISfx::SelectCard));
    // Stays on until the window closes, which makes isBusy true and keeps back and the field
    // button from cutting in.
    setActiveBlock(true, true);
    // Held here so the card stays reachable across the waits below.
    const Ref<UISelectCard> card = m_cards.at(cardIndex);
    co_await coHideUnselectCard(cardIndex);
    co_await waitRealSeconds(timing().hideEndWaitTime);
    card->inactiveBuyAndSelect();
    co_await card->coMoveToCenter(m_cardsParent->position());
    co_await waitRealSeconds(timing().moveToSenterEndWaitTime);

    // Runs on the card and is not awaited, so the card shrinks while its effect is applied and the
    // window closes.
    card->startRoutine(card->coScaleDown());
    applySelectCard(card->cardId());
    applySelectCardImmediately(*card);
    StageHelper::instance().clearSelectCards();
    // Lifted only after the card has been applied, so the stage does not run on without it.
    setStagePause(false);
    onClose();
}

// Fades by alpha alone: the cards stay in the list and keep their places in the layout.
Routine UISelectCardWindow::coHideUnselectCard(int cardIndex) {
    const auto fade = [this, cardIndex](float alpha, bool) {
        for (const auto& card : m_cards)
            if (card->cardIndex() != cardIndex)
                card->setAlpha(alpha);
    };
    return CoroutineHelper::coChangeValue(1.f, 0.f, CoroutineHelper::createTimeType(timing().hideTime, true), fade);
}

void UISelectCardWindow::onRedraw() {
    const auto onPaid = [this](LocalItemPtr mineral) {
        // Counted before the price is worked out, so the button already shows the cost of the next
        // redraw.
        StageHelper::instance().incCardRedrawCount();
        setRedrawNeedMineral(mineral->count());
        startRoutine(coRedraw());
    };
    GameLocalDataHelper::getInstance()->requestUseCurrency(eCurrency::Mineral, m_redrawNeedMineral, onPaid);
}

Routine UISelectCardWindow::coRedraw() {
    setActiveBlock(true, true);
    // Card indexes start at 0, so -1 matches no card and the whole row fades.
    co_await coHideUnselectCard(-1);
    co_await waitRealSeconds(timing().redrawCardWaitTime);
    setActiveBlock(false, true);
    // The balance is read again because the redraw has just spent some of it, which can turn the
    // new cards from mineral to gem prices.
    getIsEnoughMineral([this](std::int64_t, bool isEnough) { loadCards(true, isEnough); });
}

} // namespace Game
