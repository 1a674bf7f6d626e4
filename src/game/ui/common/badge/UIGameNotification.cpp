/*
 * Each refresh runs the base refresh and then asks the derived badge's question again, while the
 * package shop question is kept here with its test in a static method that works without a badge.
 */
#include "game/ui/common/badge/UIGameNotification.h"

#include "game/server/member/LocalPackageShop.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ShopTables.h"

namespace Game {

bool UIGameNotification::isActivePackageShopReward(const LocalPackageShop& packageShop, int lastClearStageId) {
    return std::ranges::any_of(tableOf<PackageShopTable>().toList(), [&](const RowPtr<PackageShopRow>& row) {
        // The row's package must also be held by the shop. With a last cleared stage of 10, an
        // unlock stage of 10 passes and 11 does not.
        const auto item = packageShop.findItem(row->id());
        return item && !item->isChecked() && row->getUnlockStageId() <= lastClearStageId && !row->isNoAds();
    });
}

void UIGameNotification::refresh(const Args& args) {
    UINotification::refresh(args);
    ask();
}

void UIGameNotification::askPackageShop() {
    GameLocalDataHelper::getInstance()->requestGetPackageShop([this](const auto& packageShop, int lastClearStageId) {
        setActive(isActivePackageShopReward(*packageShop, lastClearStageId));
    });
}

} // namespace Game
