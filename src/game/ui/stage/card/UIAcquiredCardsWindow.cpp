/*
 * Lists the cards taken in the current stage, grouped by type. The window requests the stage,
 * folds its card ids into one entry per card, and then sets up the tabs and their totals. Choosing
 * a tab filters the entries and hands them to the scroll view, which clicks its first item. That
 * click sends SelectAcquiredCard with the card's id, and UIAcquiredCardsCard shows the card in
 * answer. The list and the large card thus know each other only through the message.
 */
#include "game/ui/stage/card/UIAcquiredCardsWindow.h"

#include "game/helper/GameResourceHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalStage.h"
#include "game/server/packet/BattlePackets.h"
#include "game/settings/GameSettings.h"
#include "game/table/AllTables.h"
#include "game/table/GameTableHelper.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"

namespace Game {

REGISTER_COMPONENT(UIAcquiredCardsCard);
REGISTER_COMPONENT(UIAcquiredCardsWindow);
REGISTER_COMPONENT(UIAcquiredCardsScrollItem);
REGISTER_COMPONENT(UIAcquiredCardsScrollView);

void UIAcquiredCardsCard::onCreated() {
    registMessage(eUIMessage::SelectAcquiredCard, &UIAcquiredCardsCard::setCardId);
}

void UIAcquiredCardsCard::setEmpty() {
    // The background is not among the parts that are hidden, so an empty card still shows its
    // frame.
    setActive(false);
    setCardEmptyBg();
}

void UIAcquiredCardsCard::setCardId(int cardId) {
    // Undoes an earlier setEmpty(). showCard() then replaces the empty background with that of the
    // card's type.
    setActive(true);
    showCard(cardId);
}

void UIAcquiredCardsCard::setActive(bool isActive) {
    for (Object* part : {&m_name->object(), &m_nameBg->object(), &m_icon->object(), &m_description->object()})
        part->setActive(isActive);
}

void UIAcquiredCardsCard::setCardEmptyBg() {
    m_bg->sprite = GameResourceHelper::getInstance()->getSprite(eResource::CardBgEmpty);
}

void UIAcquiredCardsWindow::describe(Fields<UIAcquiredCardsWindow>& f) {
    using Self = UIAcquiredCardsWindow;
    f("m_tab", &Self::m_tab)("m_scrollView", &Self::m_scrollView)("m_card", &Self::m_card);
    f("m_toolTip", &Self::m_toolTip)("m_cardCounts", &Self::m_cardCounts)("m_noAcquiredCard", &Self::m_noAcquiredCard);
    f.method("onSelectTab", &Self::onSelectTab);
    f.method("onInfo", &Self::onInfo);
}

void UIAcquiredCardsWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    requestGetStage();
}

void UIAcquiredCardsWindow::requestGetStage() {
    GameLocalDataHelper::getInstance()->request(Req_GetStage{}, [this](const Res_GetStage& res) {
        if (!res.isSuccess())
            return;
        // The entries have to be ready first, because onSelectTab() and setCardCounts() both read
        // m_cardInfos.
        makeCardInfos(res.stage->cardIds());
        initTab();
        setCardCounts();
    });
}

// Merges repeated ids and keeps the order in which cards first appear. From an empty list, the ids
// 5, 7, 5 give card 5 with a count of 2, then card 7 with a count of 1.
void UIAcquiredCardsWindow::makeCardInfos(const std::vector<int>& cardIds) {
    for (const int id : cardIds) {
        if (const auto known = std::ranges::find(m_cardInfos, id, &CardInfo::cardId); known != m_cardInfos.end())
            ++known->count;
        else
            m_cardInfos.push_back({id, 1, rowOf<CardRow>(id)->cardType()});
    }
}

std::vector<UIAcquiredCardsWindow::CardInfo> UIAcquiredCardsWindow::parseCardInfos(eCardType cardType) const {
    std::vector<CardInfo> infos = m_cardInfos;
    // Works on a copy, so m_cardInfos stays whole for the other tabs.
    std::erase_if(infos, [&](const CardInfo& info) { return info.cardType != cardType; });
    return infos;
}

void UIAcquiredCardsWindow::initTab() {
    m_tab->initialize({});
    m_tab->setTab(eCardType::NormalCommon);
}

void UIAcquiredCardsWindow::onSelectTab(int tabId) {
    std::vector<CardInfo> infos = parseCardInfos(static_cast<eCardType>(tabId));
    m_noAcquiredCard->setActive(infos.empty());
    // With no entries there is no first item to click, so no message would replace the card of the
    // previous tab.
    if (infos.empty())
        m_card->setEmpty();
    // An empty list is passed on too, so that the previous tab's items are cleared.
    initScrollView(std::move(infos));
}

void UIAcquiredCardsWindow::initScrollView(std::vector<CardInfo> cardInfos) {
    UIAcquiredCardsScrollView::Data list;
    list.cardInfos = std::move(cardInfos);
    m_scrollView->initialize(list);
}

// Adds up copies, not different cards: counts of 2 and 1 within a type make 3.
int UIAcquiredCardsWindow::getCardCount(eCardType cardType) const {
    int count = 0;
    for (const CardInfo& info : parseCardInfos(cardType))
        count += info.count;
    return count;
}

void UIAcquiredCardsWindow::setCardCounts() {
    for (const CardCount& tab : m_cardCounts)
        tab.count->text = std::to_string(getCardCount(tab.cardType));
}

void UIAcquiredCardsWindow::onInfo() {
    GameUIHelper::getInstance()->loadToolTip(m_toolTip.parent, {.text = StringHelper::get(m_toolTip.textId),
                                                                .anchor = m_toolTip.anchor,
                                                                .closeType = UIToolTip::eClose::SelfClick});
}

void UIAcquiredCardsScrollItem::describe(Fields<UIAcquiredCardsScrollItem>& f) {
    using Self = UIAcquiredCardsScrollItem;
    f("m_bg", &Self::m_bg)("m_cardName", &Self::m_cardName)("m_count", &Self::m_count);
}

void UIAcquiredCardsScrollItem::initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) {
    UIScrollItem::initialize(scrollView, data, itemIndex);
    // Kept for onClick(), which is not given the data.
    m_cardId = data.as<Data>().cardId;
    const auto row = rowOf<CardRow>(m_cardId);
    m_cardName->text = StringHelper::get(row->nameId());
    // The count is at least 1, since makeCardInfos() creates an entry when it meets a card.
    m_count->text = formatText("X {0:#,###}", data.as<Data>().count);
    m_bg->color = GameSettings::instance()->common().getCardTypeColor(row->cardType());
}

void UIAcquiredCardsScrollItem::onClick() {
    sendMessage(eUIMessage::SelectAcquiredCard, m_cardId);
}

void UIAcquiredCardsScrollView::initItems(const std::vector<UIAcquiredCardsWindow::CardInfo>& cardInfos) {
    // The same view serves all tabs, so the items of the last one go before new ones are added.
    Dispose();
    for (const auto& info : cardInfos) {
        UIAcquiredCardsScrollItem::Data item;
        item.cardId = info.cardId;
        item.count = info.count;
        addItem(item);
    }
    // Selects the first card as if the player had pressed it. The check guards against a tab
    // without cards.
    if (!isEmpty())
        clickItem(0);
}

} // namespace Game
