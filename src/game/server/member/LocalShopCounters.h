/*
 * Holds plain counters that callers raise, compare with a limit and set back to 0. Neither class
 * knows the day or the draw result, so the caller decides when to reset.
 */
#pragma once

#include "engine/reflect/Fields.h"
#include "game/common/ItemEnums.h"
#include "zelnor/value/Saturating.h"

namespace Game {
using namespace Engine;

// Today's advert purchases in the gold and gem shops.
class LocalCurrencyShop {
public:
    static void describe(Fields<LocalCurrencyShop>& f);

    int getAdViewCount(eShop shopType) const;
    void incAdShowCount(eShop shopType);
    void resetAdViewCounts() { m_goldAdViewCount = m_gemAdViewCount = 0; }

private:
    int m_goldAdViewCount = 0;
    int m_gemAdViewCount = 0;
};

// The gem draws since the last guaranteed Legendary.
class LocalDrawShop {
public:
    static void describe(Fields<LocalDrawShop>& f);

    int premiumDrawCount() const { return m_premiumDrawCount; }
    void incPremiumDrawCount() { m_premiumDrawCount = Zelnor::saturatedSum(m_premiumDrawCount, 1); }
    void resetPremiumDrawCount() { m_premiumDrawCount = 0; }
    // The limit itself already counts: with 10, the tenth increment after a reset makes this true,
    // and it stays so until the next reset.
    bool isMaxPremiumDrawCount(int drawNumberUntilLegendary) const {
        return m_premiumDrawCount >= drawNumberUntilLegendary;
    }

private:
    int m_premiumDrawCount = 0;
};

} // namespace Game
