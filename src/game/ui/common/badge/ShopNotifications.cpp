/*
 * Lights the shop badges from the state of the general shop and the packages; the combined badge
 * repeats its question on a timer.
 */
#include "game/ui/common/badge/ShopNotifications.h"

#include "game/server/member/LocalGeneralShop.h"
#include "game/server/packet/ShopPackets.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

REGISTER_COMPONENT(UIGenralShopAutoRenewalNotification);
REGISTER_COMPONENT(UIPackageShopRewardNotification);
REGISTER_COMPONENT(UIShopNotification);

void UIGenralShopAutoRenewalNotification::ask() {
    lightIf(Req_IsGeneralShopAutoRenewaled{}, [](const auto& res) { return res.isAutoRenewaled; });
}

void UIShopNotification::ask() {
    // ask() can run again while the loop is going; without the stop, each call would add another
    // loop.
    m_coUpdate.stop();
    m_coUpdate = startRoutine(coUpdate());
}

Routine UIShopNotification::coUpdate() {
    for (;;) {
        // Asks before waiting, so a fresh loop does not sit out m_updateTime first.
        askShops();
        co_await waitSeconds(m_updateTime);
    }
}

void UIShopNotification::askShops() {
    GameLocalDataHelper::getInstance()->request(Req_GetGeneralShop{}, [this](const Res_GetGeneralShop& res) {
        if (!res.isSuccess())
            return;
        // Packages are asked about only if the general shop gives no reason to light the badge.
        if (res.generalShop->isAutoRenewaled() || !TimeHelper::isCoolTime(res.generalShop->renewalCoolTime()))
            setActive(true);
        else
            askPackageShop();
    });
}

} // namespace Game
