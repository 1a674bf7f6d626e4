/*
 * Wraps single requests so that a caller gets just the value it wants instead of a whole response.
 * Nearly all go through onSuccess, which drops a failed answer, so the callback then does not run
 * at all and a caller must not wait for it. The lambdas hold the callback and the arguments by
 * reference, so they count on the answer arriving before the shortcut returns. Except where a
 * check is shown, the callback must be set, because calling an empty std::function throws.
 */
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/AllPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/AccountTables.h"

namespace Game {

void GameLocalDataHelper::requestGetCurrency(eCurrency currencyType,
                                             const std::function<void(std::int64_t)>& callback) {
    // None is answered with 0 at once, without a request.
    if (currencyType == eCurrency::None)
        return callback(0);
    // A successful answer without a currency record also counts as 0, so the callback cannot tell
    // it from an empty purse.
    onSuccess(Req_GetCurrency{.currencyType = currencyType},
              [&](const auto& res) { callback(res.currency ? res.currency->count() : 0); });
}

void GameLocalDataHelper::requestAddCurrencyCallback(eCurrency currencyType, std::int64_t value,
                                                     const Receiver<LocalItem>& callback) {
    // The record is handed on as it comes, null included; requestAddCurrency checks for that
    // before it posts.
    onSuccess(Req_AddCurrency{.currencyType = currencyType, .currencyValue = value},
              [&](const auto& res) { callback(res.currency); });
}

void GameLocalDataHelper::requestGetItem(int itemId, const Receiver<LocalItem>& callback) {
    onSuccess(Req_GetItem{.itemId = itemId}, [&](const auto& res) { callback(res.item); });
}

void GameLocalDataHelper::requestGetItems(const Receiver<LocalItems<LocalItem>>& callback) {
    onSuccess(Req_GetItems{}, [&](const auto& res) { callback(res.items); });
}

void GameLocalDataHelper::requestReceiveTreasureBagItems(OrderedMap<int, int> items,
                                                         const std::function<void(const AddItemResults&)>& callback) {
    // The map was taken by value, so it can be moved into the request without a further copy.
    onSuccess(Req_ReceiveTreasureBagItems{.items = std::move(items)},
              [&](const auto& res) { callback(res.addItemResults); });
}

void GameLocalDataHelper::requestGetShop(const std::function<void(const Res_GetShop&)>& callback) {
    // The callback fits onSuccess as it is, and gets the whole response by reference.
    onSuccess(Req_GetShop{}, callback);
}

void GameLocalDataHelper::requestGetPackageShop(
    const std::function<void(std::shared_ptr<LocalPackageShop>, int)>& callback) {
    onSuccess(Req_GetPackageShop{}, [&](const auto& res) { callback(res.packageShop, res.lastClearStageId); });
}

void GameLocalDataHelper::requestExpiredPackageShopItem(int packageShopId, const Receiver<LocalPackageShop>& callback) {
    onSuccess(Req_ExpiredPackageShopItem{.packageShopId = packageShopId}, [&](const auto& res) {
        // The callback may be left out here; the request is sent either way.
        if (callback)
            callback(res.packageShop);
    });
}

void GameLocalDataHelper::requestGetSelectHero(const Receiver<LocalHero>& callback) {
    onSuccess(Req_GetSelectHero{}, [&](const auto& res) { callback(res.hero); });
}

void GameLocalDataHelper::requestGetSoldier(int soldierId, const Receiver<LocalSoldier>& callback) {
    onSuccess(Req_GetSoldier{.soldierId = soldierId}, [&](const auto& res) { callback(res.soldier); });
}

void GameLocalDataHelper::requestGetOrganize(eEntity entityType, int presetIndex,
                                             const Receiver<LocalOrganize>& callback) {
    onSuccess(Req_GetOrganize{.entityType = entityType, .presetIndex = presetIndex},
              [&](const auto& res) { callback(res.organize); });
}

void GameLocalDataHelper::requestGetAccountLevel(const std::function<void(int)>& callback) {
    onSuccess(Req_GetAccountLevel{}, [&](const auto& res) { callback(res.accountLevel); });
}

void GameLocalDataHelper::requestGetGameOption(const Receiver<LocalGameOption>& callback) {
    onSuccess(Req_GetGameOption{}, [&](const auto& res) { callback(res.gameOption); });
}

void GameLocalDataHelper::requestGetStageStatus(const Receiver<LocalStageStatus>& callback) {
    onSuccess(Req_GetStageStatus{}, [&](const auto& res) { callback(res.stageStatus); });
}

// The lock is worked out here and not by the handler: the last cleared stage comes from the stage
// status, and the unlock table compares it with the content. If the status request fails, the
// callback hears nothing, which is not the same as unlocked.
void GameLocalDataHelper::requestGetIsContentLock(eUnlockContentType unlockContentType,
                                                  const std::function<void(bool, int)>& callback) {
    requestGetStageStatus([&](const auto& stageStatus) {
        // The status is dereferenced unchecked, so a successful answer has to carry one.
        const auto status = tableOf<UnlockContentTable>().getStatus(unlockContentType, stageStatus->lastClearStageId());
        callback(status.isLock, status.unlockStageId);
    });
}

// Unlike the content lock, this one arrives ready in the response.
void GameLocalDataHelper::requestGetIsChapterLock(int chapterId, const std::function<void(bool)>& callback) {
    onSuccess(Req_GetIsChapterLock{.chapterId = chapterId}, [&](const auto& res) { callback(res.isLock); });
}

void GameLocalDataHelper::requestSetCompleteTutorial(eTutorialId tutorialId) {
    // Uses request directly and without a callback, so the caller is not told how it ended.
    request(Req_SetCompleteTutorial{.tutorialId = tutorialId});
}

} // namespace Game
