/*
 * Carries out the work that the request handlers share: finding saved blocks, taking payment,
 * granting items and passing on events. Payment by order type or draw type narrows down to the
 * overload by currency, which picks the battle's stage or the currency block. Granting starts in
 * addItem and branches by item type; a repeated piece of equipment comes back into addItem as a
 * fragment. Results and mission flags collect in objects that the caller passes in, so one request
 * can make several calls.
 */
#include "game/server/protocol/GameLocalProtocol.h"

#include "game/common/GameHelper.h"
#include "game/server/data/CampaignDatas.h"
#include "game/server/data/InventoryDatas.h"
#include "game/server/data/PlayerDatas.h"
#include "game/server/data/RewardDatas.h"
#include "game/server/data/UnitDatas.h"
#include "game/table/battle/StageTables.h"
#include "game/table/lobby/AccountTables.h"
#include "game/table/lobby/ItemTables.h"
#include "game/table/lobby/SeasonPassTables.h"
#include "game/table/lobby/ShopTables.h"
#include "game/table/system/TutorialTables.h"

namespace Game {

LocalCurrencyData& GameLocalProtocol::getCurrencyData() {
    return getData<LocalCurrencyData>();
}

LocalShopData& GameLocalProtocol::getShopData() {
    return getData<LocalShopData>();
}

LocalItemData& GameLocalProtocol::getItemData() {
    return getData<LocalItemData>();
}

LocalStage& GameLocalProtocol::getStage() {
    return *GameLocalDataHelper::getInstance()->stage();
}

std::shared_ptr<LocalStageStatus> GameLocalProtocol::getStageStatus() {
    return getData<LocalStageData>().stageStatus();
}

// Goes from the stage's row to its chapter and from there to the progress. A missing row or
// chapter ends the walk with null.
std::shared_ptr<LocalStageProgress> GameLocalProtocol::getStageProgress(int stageId) {
    const auto row = findRow<StageRow>(stageId);
    const auto chapter = row ? getData<LocalChapterData>().findChapter(row->chapterId()) : nullptr;
    return chapter ? chapter->getStageProgress(stageId) : nullptr;
}

bool GameLocalProtocol::isStageClear(int stageId, eStageDifficulty atLeast) {
    const auto progress = getStageProgress(stageId);
    // The null test has to come first, because the other two read the progress. A stage whose last
    // clear was below `atLeast` counts as not clear.
    return progress && getStageStatus()->isClear(stageId, progress->lastClearDifficulty()) &&
           progress->lastClearDifficulty() >= atLeast;
}

std::shared_ptr<LocalOrganizes> GameLocalProtocol::getOrganizes(eEntity entityType) {
    return getData<LocalOrganizeData>().findOrganizes(entityType);
}

LocalItemPtr GameLocalProtocol::getCurrency(eCurrency currencyType) {
    switch (currencyType) {
    case eCurrency::Energy: return getStage().energy();
    case eCurrency::Mineral: return getStage().mineral();
    default: return getCurrencyData().getCurrency(currencyType);
    }
}

LocalItemPtr GameLocalProtocol::addCurrency(eCurrency currencyType, std::int64_t value) {
    switch (currencyType) {
    case eCurrency::Energy: return getStage().addEnergy(value);
    case eCurrency::Mineral: return getStage().addMineral(value);
    default: return getCurrencyData().addCurrency(currencyType, value);
    }
}

bool GameLocalProtocol::tryUseCurrency(eCurrency currencyType, std::int64_t value, LocalItemPtr& currency,
                                       bool& isNewClearMission) {
    // Energy and mineral return before the mission step below, so spending them raises no
    // consumption mission here.
    if (currencyType == eCurrency::Energy)
        return getStage().tryUseEnergy(value, currency);
    if (currencyType == eCurrency::Mineral)
        return getStage().tryUseMineral(value, currency);
    if (!getCurrencyData().tryUseCurrency(currencyType, value, currency))
        return false;
    // Reached only after the payment went through. The mission counts in int, so the amount is
    // capped first: spending 3,000,000,000 counts as 2,147,483,647 instead of being cut to some
    // other number.
    checkMission(currencyType == eCurrency::Gem ? eMission::GemConsumption : eMission::GoldConsumption,
                 isNewClearMission, static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max())));
    return true;
}

bool GameLocalProtocol::tryUseCurrency(eOrderType orderType, std::int64_t value, LocalItemPtr& currency,
                                       bool& isNewClearMission) {
    // The free path below returns without touching the item, so an old value would otherwise reach
    // the caller as if it had been paid.
    currency = nullptr;
    const eCurrency currencyType = GameHelper::toCurrencyType(orderType);
    // None ends the test with success before any payment is tried, and the mission flag stays as
    // it was.
    return currencyType == eCurrency::None || tryUseCurrency(currencyType, value, currency, isNewClearMission);
}

bool GameLocalProtocol::tryUseCurrency(eEquipmentItemDrawType drawType, std::int64_t value, LocalItemPtr& currency,
                                       bool& isNewClearMission) {
    // A draw type other than Normal and Premium keeps None and goes on as an order without a price
    // in gold or gems.
    eOrderType orderType = eOrderType::None;
    if (drawType == eEquipmentItemDrawType::Normal)
        orderType = eOrderType::Gold;
    else if (drawType == eEquipmentItemDrawType::Premium)
        orderType = eOrderType::Gem;
    return tryUseCurrency(orderType, value, currency, isNewClearMission);
}

void GameLocalProtocol::addItem(int itemId, std::int64_t itemCount, AddItemResults* results) {
    // Takes the entries when the caller wants no report, so the branches below can write without
    // testing for null.
    AddItemResults unwanted;
    AddItemResults& report = results ? *results : unwanted;
    const auto row = rowOf<ItemRow>(itemId);
    if (!row)
        return;

    if (row->isCurrency()) {
        // A currency that comes back null, such as energy before the first battle, leaves no entry
        // in the report.
        if (const LocalItemPtr currency = addCurrency(static_cast<eCurrency>(row->subType()), itemCount))
            report.add(currency, itemCount, false);
    } else if (row->isType(eItem::Equipment)) {
        // Copies go in one by one because the first can change what the next becomes: three copies
        // of a piece not yet owned give the piece and two fragments.
        for (std::int64_t copy = 0; copy < itemCount; ++copy)
            addEquipment(itemId, report);
        // Runs once after the loop, since the unlock depends on the id and not on the number of
        // copies.
        unlockPackageShopItem(ePackageShopUnlockType::Item, itemId, &report.newPackageShopIds);
    } else {
        for (const auto& added : getItemData().add(*row, itemCount).results)
            report.add(added.item, added.addCount, added.isNew);
    }
}

// Adds one copy. Ownership is looked up anew on each call, so a copy added a moment ago already
// counts as held.
void GameLocalProtocol::addEquipment(int itemId, AddItemResults& results) {
    LocalItemData& inventory = getItemData();
    if (const LocalItemPtr held = inventory.items()->find(itemId)) {
        const int fragmentId = GameTableHelper::instance().getEquipmentToFragmentItem(itemId);
        // Passes no results, so the fragment gets no entry of its own. The next line reports it
        // together with the held piece.
        addItem(fragmentId, 1);
        results.add(held, 1, false, fragmentId, 1);
    } else {
        // addItem has already found this row, so the pointer can be dereferenced.
        const auto added = inventory.add(*rowOf<ItemRow>(itemId), 1);
        results.add(added.results.front().item, 1, added.isNew(itemId));
    }
}

void GameLocalProtocol::checkMission(eMission missionType, bool& isNewClear, int conditionValue01,
                                     int conditionValue02) {
    // The compound assignment calls checkMission even when the flag is already true, so a later
    // event still makes progress and cannot clear an earlier one.
    isNewClear |= getData<LocalMissionData>().checkMission(missionType, conditionValue01, conditionValue02);
}

void GameLocalProtocol::addSeasonPassReservedExp(eSeasonPassExp type) {
    LocalSeasonPass& seasonPass = *getData<LocalSeasonPassData>().seasonPass();
    // Or the experience would be wiped along with last season's pass.
    seasonPass.checkReset();
    // A type without a row earns no experience.
    if (const auto row = rowOf<SeasonPassExpRow>(type))
        seasonPass.addReservedExp(row->exp());
}

void GameLocalProtocol::addRankingPoint(eRankingPoint pointType, int stageId, eStageDifficulty difficulty) {
    const auto& points = tableOf<RankingPointTable>();
    // Stays 0 for an unknown stage or a point type without a row, and the total is then written
    // back unchanged.
    int gain = 0;
    // Stage points depend on chapter and difficulty, while the other types have one fixed value in
    // their row.
    if (pointType == eRankingPoint::ClearStage) {
        if (const auto stage = rowOf<StageRow>(stageId))
            gain = points.getStagePoint(stage->chapterId(), difficulty);
    } else if (const auto row = points.getRow(pointType)) {
        gain = row->value();
    }
    auto& ranking = getData<LocalRankingData>();
    ranking.setPoint(ranking.point() + gain);
}

void GameLocalProtocol::unlockPackageShopItem(ePackageShopUnlockType unlockType, int unlockValue,
                                              OrderedSet<int>* newPackageShopIds) {
    // addItem stands first in the condition so that a null set turns off only the reporting and
    // not the unlock. Ids for which it returns false are not reported as new.
    for (const int id : tableOf<PackageShopTable>().getUnlockIds(unlockType, unlockValue))
        if (getShopData().packageShop()->addItem(id) && newPackageShopIds)
            newPackageShopIds->insert(id);
}

bool GameLocalProtocol::isActiveTutorial(eTutorialId tutorialId, int enterStageId) {
    const auto row = findRow<TutorialRow>(tutorialId);
    // A completed tutorial stays inactive even if its condition holds again.
    if (!row || getData<LocalTutorialData>().isComplete(tutorialId))
        return false;
    const int value = row->activeConditionValue();
    switch (row->activeConditionType()) {
    case eTutorialActiveCondition::None: return true;
    case eTutorialActiveCondition::EnterStage: return enterStageId == value;
    case eTutorialActiveCondition::ClearStage: return isStageClear(value);
    case eTutorialActiveCondition::AccountLevel: return getData<LocalGameData>().accountLevel() >= value;
    }
    // A condition type outside the cases above leaves the tutorial inactive.
    return false;
}

} // namespace Game
