/*
 * Reads and raises the advert counters by shop type and lists the fields of both counter classes
 * for reflection.
 */
#include "game/server/member/LocalShopCounters.h"

#include "zelnor/value/Saturating.h"

namespace Game {

void LocalCurrencyShop::describe(Fields<LocalCurrencyShop>& f) {
    f("m_goldAdViewCount", &LocalCurrencyShop::m_goldAdViewCount);
    f("m_gemAdViewCount", &LocalCurrencyShop::m_gemAdViewCount);
}

void LocalDrawShop::describe(Fields<LocalDrawShop>& f) {
    f("m_premiumDrawCount", &LocalDrawShop::m_premiumDrawCount);
}

// A shop other than Gold or Gem reads as 0, which matches incAdShowCount() ignoring it.
int LocalCurrencyShop::getAdViewCount(eShop shopType) const {
    if (shopType == eShop::Gold)
        return m_goldAdViewCount;
    return shopType == eShop::Gem ? m_gemAdViewCount : 0;
}

// The saturated sum holds the counter at the top of its range instead of overflowing.
void LocalCurrencyShop::incAdShowCount(eShop shopType) {
    if (shopType == eShop::Gold)
        m_goldAdViewCount = Zelnor::saturatedSum(m_goldAdViewCount, 1);
    else if (shopType == eShop::Gem)
        m_gemAdViewCount = Zelnor::saturatedSum(m_gemAdViewCount, 1);
}

} // namespace Game
