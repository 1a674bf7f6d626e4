/*
 * Gathers what a grant of items gave into one entry per item id, then answers questions about
 * those entries. add uses find to merge repeated grants, while the queries scan the list in order
 * without changing it.
 */
#include "game/common/ItemResults.h"

namespace Game {

void AddItemResults::add(LocalItemPtr item, std::int64_t itemAddCount, bool isNew, int convertId,
                         std::int64_t convertAddCount) {
    // The id is read here, before item is moved into a new entry below.
    auto* result = const_cast<Result*>(find(item->id()));
    if (!result)
        result = &results.emplace_back(Result{.item = std::move(item)});
    result->itemAddCount += itemAddCount;
    result->isNew |= isNew;
    // Replaced, not merged: the last grant decides the id, while both counts keep adding up.
    result->convertId = convertId;
    result->convertAddCount += convertAddCount;
}

const AddItemResults::Result* AddItemResults::find(int itemId) const {
    const auto found = std::ranges::find(results, itemId, [](const Result& result) { return result.item->id(); });
    return found == results.end() ? nullptr : &*found;
}

bool AddItemResults::isExistConvertItem() const {
    return std::ranges::any_of(results, [](const Result& result) { return result.convertId > 0; });
}

OrderedMap<eCurrency, LocalItemPtr> AddItemResults::getCurrencyItems() const {
    OrderedMap<eCurrency, LocalItemPtr> items;
    for (const Result& result : results)
        for (const eCurrency currency : {eCurrency::Gold, eCurrency::Gem})
            if (result.item->isEqual({eItem::Currency, currency}))
                items.insert(currency, result.item);
    return items;
}

} // namespace Game
