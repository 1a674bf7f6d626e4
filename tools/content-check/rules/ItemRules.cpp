/*
 * Holds items, equipment, draws and shop offers to rules that span several rows or tables and that
 * loading a single row cannot check. Rules about rewards go through cells, which finds the named
 * id columns in whichever tables have them, and look the ids up as Item rows. The others walk the
 * loaded rows, some gathering a map by equipment or grade first. None depends on another's result.
 */
#include "content-check/Cells.h"
#include "game/common/Define.h"
#include "game/table/battle/StageTables.h"
#include "game/table/lobby/ItemTables.h"
#include "game/table/lobby/ShopTables.h"

#include <map>

namespace ContentCheck {
namespace {

void expectOneStackable(const RowList<ItemRow>& items, std::string_view what) {
    // No item and two items both fail. The second check reads front(), so it must stay behind the
    // first.
    if (expect(items.size() == 1, eTable::Item, "{0} items are {1}", items.size(), what))
        expect(items.front()->isStack(), items.front(), "{0} should stack", what);
}

} // namespace

CONTENT_RULE(currenciesAndFragmentsHaveOneItemEach) {
    const auto& items = tableOf<ItemTable>();
    for (const eCurrency currency : enumValues<eCurrency>())
        if (currency != eCurrency::None)
            expectOneStackable(
                items.findRows([&](const ItemRow& item) { return item.isType(eItem::Currency, currency); }),
                enumName(currency));
    // Currencies are told apart by the second argument of isType. Fragments share the 0 there and
    // differ by grade.
    for (const eGrade grade : enumValues<eGrade>())
        if (grade != eGrade::None)
            expectOneStackable(items.findRows([&](const ItemRow& item) {
                return item.isType(eItem::EquipmentFragment, 0) && item.getGrade() == grade;
            }),
                               enumName(grade) + " fragment");
    // Code that uses the constant and code that looks up the currency must reach the same item.
    expect(idOf(items.getCurrencyRow(eCurrency::Gold)) == Define::GOLD_ITEM_ID, eTable::Item, "gold should be item {0}",
           Define::GOLD_ITEM_ID);
}

CONTENT_RULE(battleCurrenciesAreNeverALobbyReward) {
    // An id without an Item row is passed over here, since find gives null.
    for (const Cell& cell : cells("itemId rewardItemId rewardId normalRewardId premiumRewardId"))
        if (const auto item = find<ItemRow>(cell.number()))
            expect(!item->isType(eItem::Currency, eCurrency::Mineral) &&
                       !item->isType(eItem::Currency, eCurrency::Energy),
                   cell.place, "{0} {1} exists only in battle", cell.column, item->id());
}

// Fragments of the top grade come only from drawing a piece twice: nothing spends them.
CONTENT_RULE(everyFragmentThatIsGivenCanBeSpent) {
    // A fragment counts as spent when at least one enhancement row names it, whatever the amount.
    const auto isSpent = [](int fragmentId) {
        return std::ranges::any_of(rows<EquipmentEnhanceRow>(),
                                   [&](const auto& row) { return row->fragmentId() == fragmentId; });
    };
    // "itemId" also stands for itemId1 and its like, so some cells come up twice. Breaches are
    // kept in a set, which reports them once.
    for (const Cell& cell :
         cells("itemId rewardItemId rewardId normalRewardId premiumRewardId itemId1 itemId2 itemId3"))
        if (const auto item = find<ItemRow>(cell.number()); item && item->isType(eItem::EquipmentFragment))
            expect(isSpent(item->id()), cell.place, "{0} {1} is a fragment that no enhancement spends", cell.column,
                   item->id());
}

CONTENT_RULE(equipmentRunsFromItsBaseGradeToMythic) {
    // The grade of the latest row for each piece of equipment. Rows are compared in table order,
    // so grades 2, 3, 5 are reported at the third row. The first row of a piece has nothing before
    // it and sets its start; after the loop the map holds the final grades.
    std::map<int, eGrade> lastGrades;
    for (const auto& row : rows<EquipmentGradeRow>()) {
        if (const auto last = lastGrades.find(row->equipmentId()); last != lastGrades.end())
            expect(toInt(row->grade()) == toInt(last->second) + 1, row, "{0} does not follow {1}", row->grade(),
                   last->second);
        lastGrades[row->equipmentId()] = row->grade();
    }
    // An item without grade rows is not in the map; the lookup below then adds it with the grade
    // of value 0, which is held against Mythic like the rest.
    for (const auto& item : rows<ItemRow>())
        if (item->isType(eItem::Equipment))
            expect(lastGrades[item->id()] == eGrade::Mythic, item, "its EquipmentGrade rows do not end with Mythic");
}

// The table of odds shows no decimals.
CONTENT_RULE(drawsGiveWholePercentsPerGrade) {
    for (const auto drawType : enumValues<eEquipmentItemDrawType>()) {
        std::map<eGrade, std::int64_t> weights;
        std::int64_t total = 0;
        for (const auto& row : rows<EquipmentWeightRow>()) {
            const auto item = find<ItemRow>(row->id());
            expect(!item || item->isType(eItem::Equipment), row, "item {0} is not equipment", row->id());
            // Weights add up by the grade at which a piece starts, separately for each draw type.
            weights[tableOf<EquipmentGradeTable>().getBaseGrade(row->id())] += row->getWeight(drawType);
            total += row->getWeight(drawType);
        }
        // The total must be above 0 before it is used as a divisor. A weight of 2 in 8 passes, as
        // 200 % 8 is 0 and the share is 25 percent; 1 in 8 leaves 4 and is reported.
        if (expect(total > 0, eTable::EquipmentWeight, "the {0} draw has no weights", drawType))
            for (const auto& [grade, weight] : weights)
                expect(weight * 100 % total == 0, eTable::EquipmentWeight,
                       "{0} in the {1} draw is {2} of {3}, not a whole percent", grade, drawType, weight, total);
    }
}

CONTENT_RULE(nothingIsFreeWithoutLimit) {
    // InApp is refused in any table with an orderType column, but Ad only in the general shop.
    for (const Cell& cell : cells("orderType"))
        expect(cell.number() != toInt(eOrderType::InApp), cell.place, "an InApp offer would be free");
    for (const auto& offer : rows<GeneralShopRow>())
        expect(offer->orderType() != eOrderType::Ad, offer, "an advert offer would be free without limit");
}

CONTENT_RULE(packagesCanBeUnlocked) {
    for (const auto& package : rows<PackageShopRow>()) {
        if (package->unlockType() == ePackageShopUnlockType::Item) {
            expect(find<ItemRow>(package->unlockValue()) != nullptr, package, "unlockValue {0} is not an Item row",
                   package->unlockValue());
            expect(!package->isTimeLimit(), package, "a package that an item unlocks cannot be timed");
        } else if (package->unlockType() == ePackageShopUnlockType::Stage) {
            // A stage whose nextId is 0 is the last one and cannot serve as an unlock. The null
            // test comes first because the id may have no row.
            const auto stage = find<StageRow>(package->unlockValue());
            expect(stage && stage->nextId() != 0, package, "unlockValue {0} is not a stage before the last",
                   package->unlockValue());
        }
    }
}

} // namespace ContentCheck
