/*
 * Draws a hero's card and lets the player buy or select that hero. initialize decides between two
 * states: an owned hero gets the select button or the selected mark, any other gets one buy button
 * with its price. Buying goes through a confirmation window and, on success, turns the card into
 * an owned one in place. Selecting sends a message with the hero, and the hero windows react to
 * it.
 */
#include "game/ui/lobby/hero/UISelectHeroScrollItem.h"

#include "game/common/GameHelper.h"
#include "game/helper/GameResourceHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/UnitPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/CharacterTables.h"
#include "game/table/battle/StageTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/window/UIOrderConfirmWindow.h"
#include "game/world/messages/SetCurrencyItemMsg.h"

namespace Game {

REGISTER_COMPONENT(UISelectHeroScrollItem);

void UISelectHeroScrollItem::describe(Fields<UISelectHeroScrollItem>& f) {
    using Self = UISelectHeroScrollItem;
    f("m_name", &Self::m_name)("m_modelParent", &Self::m_modelParent)("m_level", &Self::m_level);
    f("m_attackType", &Self::m_attackType)("m_lockStage", &Self::m_lockStage);
    f("m_stats", &Self::m_stats)("m_skill", &Self::m_skill)("m_select", &Self::m_select)("m_selected",
                                                                                         &Self::m_selected);
    f("m_buyWithGold", &Self::m_buyWithGold)("m_buyWithGem", &Self::m_buyWithGem);
    f.method("onSelect", &Self::onSelect);
    f.method("onBuy", &Self::onBuy);
}

void UISelectHeroScrollItem::initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) {
    UIScrollItem::initialize(scrollView, data, itemIndex);
    const auto& card = data.as<Data>();
    m_heroId = card.heroId;
    m_isHave = card.hero != nullptr;
    // A hero that is not owned is shown with the stats of level 1.
    setHero(m_heroId, m_isHave ? card.hero->level() : 1);
    // All marks and offers are switched off first, because setSelect and setBuy each touch only
    // their own objects and would leave the other state's showing.
    m_select->setActive(false);
    m_selected->setActive(false);
    hideOffer();
    if (m_isHave)
        setSelect(m_heroId, card.selectHeroId);
    else
        setBuy(m_heroId, card.lastClearStageId);
}

void UISelectHeroScrollItem::Dispose() {
    m_model.disposeModel();
    UIScrollItem::Dispose();
}

void UISelectHeroScrollItem::setHero(int heroId, int heroLevel) {
    const auto row = rowOf<HeroRow>(heroId);
    m_name->text = StringHelper::get(row->nameId());
    m_model.loadModel(*this, m_modelParent, row->skeletonGraphicId());
    m_attackType.icon->sprite = GameResourceHelper::getInstance()->getSprite(row->attackType());
    m_attackType.text->text = StringHelper::get(row->attackType());
    for (const UnitStat& stat : m_stats)
        stat.show(tableOf<HeroUpgradeTable>().findRow(heroId, heroLevel)->stats(), false);
    m_skill.setSkill(row->skillId());
    m_level->text = StringHelper::toLevel(heroLevel);
}

void UISelectHeroScrollItem::hideOffer() {
    m_buyWithGold->object().setActive(false);
    m_buyWithGem->object().setActive(false);
    m_lockStage.rootObject->setActive(false);
}

void UISelectHeroScrollItem::setBuy(int heroId, int lastClearStageId) {
    const auto row = rowOf<HeroRow>(heroId);
    // Stage ids are compared as numbers, so they must rise with progress. With an unlock stage of
    // 5, a player who has cleared 4 pays gems, and one who has cleared 5 pays gold.
    const bool isEarly = lastClearStageId < row->unlockStageId();
    // Currency and price are kept because the confirmation window needs them later, when the
    // player presses the buy button.
    m_orderType = isEarly ? eCurrency::Gem : eCurrency::Gold;
    m_orderPrice = isEarly ? row->orderGem() : row->orderGold();
    // The notice names the stage that brings the gold price, so it appears only beside the gem
    // offer.
    if (isEarly)
        setLockStage(row->unlockStageId());

    const Ref<UIOutOfCurrencyButton> button = isEarly ? m_buyWithGem : m_buyWithGold;
    button->object().setActive(true);
    button->setNeedCurrency(m_orderType, m_orderPrice);
}

void UISelectHeroScrollItem::setLockStage(int unlockStageId) {
    m_lockStage.rootObject->setActive(true);
    m_lockStage.text->text =
        StringHelper::get("condition_for_buy_hero_gold", rowOf<StageRow>(unlockStageId)->getName());
}

// Exactly one of the two is active afterwards: the mark on the chosen hero, the button on the
// others.
void UISelectHeroScrollItem::setSelect(int heroId, int selectHeroId) {
    m_selected->setActive(heroId == selectHeroId);
    m_select->setActive(heroId != selectHeroId);
}

void UISelectHeroScrollItem::updateSelect(int selectHeroId) {
    // A hero that is not owned has neither mark nor button, so a change of selection leaves its
    // card alone.
    if (m_isHave)
        setSelect(m_heroId, selectHeroId);
}

void UISelectHeroScrollItem::openOrderConfirmWindow() {
    const auto order = std::make_shared<UIOrderConfirmWindowData>();
    order->titleCode = stringCode("buy_hero");
    order->bodyCode = stringCode("would_you_buy_hero");
    order->orderType = GameHelper::toOrderType(m_orderType);
    order->orderPrice = m_orderPrice;
    // Reuses the name that setHero put on the card, so the card must be filled before an order is
    // opened.
    order->buyItemName = m_name->text;
    // The purchase is requested only from this callback; opening the window spends nothing.
    order->orderCallback = boundTo(this, [this] { requestBuyHero(); });
    GameUIHelper::getInstance()->openOrderConfimWindow(order);
}

void UISelectHeroScrollItem::requestBuyHero() {
    GameLocalDataHelper::getInstance()->request(Req_BuyHero{.heroId = m_heroId}, [this](const Res_BuyHero& res) {
        if (!res.isSuccess())
            return;
        m_orderType = eCurrency::None;
        // Has to be set before updateSelect, which does nothing for a hero that is not owned.
        m_isHave = true;
        hideOffer();
        // Zero matches no hero's id, so the new hero gets the select button: buying does not
        // select.
        updateSelect(0);
        // The answer may come without an order item, and then the currency display is left as it
        // is.
        if (res.orderItem)
            SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.orderItem);
    });
}

void UISelectHeroScrollItem::requestSelectHero() const {
    // The callback captures nothing, so it does not depend on this card. The message it sends
    // closes the selection window and refills the hero window.
    GameLocalDataHelper::getInstance()->request(Req_SelectHero{.heroId = m_heroId}, [](const Res_SelectHero& res) {
        if (res.isSuccess())
            sendMessage(eUIMessage::SelectHero, res.hero);
    });
}

} // namespace Game
