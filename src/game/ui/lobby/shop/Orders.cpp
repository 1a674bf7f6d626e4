/*
 * Gives purchases their common pieces: a filled confirmation, the texts for a price and a bonus,
 * and the messages that send won currencies to the counters. The functions do not depend on each
 * other and keep no state.
 */
#include "game/ui/lobby/shop/Orders.h"

#include "game/common/GameHelper.h"
#include "game/common/ItemResults.h"
#include "game/table/GameTableHelper.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/currency/eUICurrencyPosition.h"
#include "game/world/messages/SetCurrencyItemMsg.h"

namespace Game {

std::shared_ptr<UIOrderConfirmWindowData> makeOrder(eOrderType orderType, int orderPrice, UICallback orderCallback) {
    auto order = std::make_shared<UIOrderConfirmWindowData>();
    order->titleCode = stringCode("buy_confirm");
    order->bodyCode = stringCode("would_you_buy_products");
    // The confirmation knows a gift as an order without a price.
    order->orderType = orderType == eOrderType::Ad ? eOrderType::None : orderType;
    // Passed on unchanged, even where the order type has just become None.
    order->orderPrice = orderPrice;
    order->orderCallback = std::move(orderCallback);
    return order;
}

std::string priceText(eOrderType orderType, int orderPrice) {
    // An ad order is answered here, so its price is not looked at.
    if (orderType == eOrderType::Ad)
        return StringHelper::get("view_ad");
    // An order type that maps to no currency gives an empty text, whatever the price.
    return GameHelper::toCurrencyType(orderType) == eCurrency::None ? "" : StringHelper::toString(orderPrice, "N0");
}

std::string packageCheckBonusText() {
    return StringHelper::toX(
        GameTableHelper::instance().getShopSettingIntValue(ShopSettingRow::eType::PackageShopCheckBonusGem));
}

void showCurrencies(const AddItemResults& results, Ref<Object> start) {
    // Each currency item gets its own message, all with the same starting object. Results without
    // currencies post nothing.
    for (const auto& [type, item] : results.getCurrencyItems())
        SetCurrencyItemMsg::post(eUICurrencyPosition::Main, item, start);
}

} // namespace Game
