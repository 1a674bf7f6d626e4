#pragma once

#include "game/common/ItemEnums.h"
#include "game/ui/common/window/UIOrderConfirmWindow.h"

namespace Game {

struct AddItemResults;

// What the lobby's purchases share.

// The usual confirmation, to which the caller adds what is bought.
std::shared_ptr<UIOrderConfirmWindowData> makeOrder(eOrderType orderType, int orderPrice, UICallback orderCallback);
// "Free" for a gift; empty for an offer without a price.
std::string priceText(eOrderType orderType, int orderPrice);
// The gems that looking at a package pays, as its buttons show them.
std::string packageCheckBonusText();
// Lets the gold and gems among the results fly to their counters.
void showCurrencies(const AddItemResults& results, Ref<Object> start);

} // namespace Game
