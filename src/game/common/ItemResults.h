#pragma once

#include "game/common/ItemEnums.h"
#include "zelnor/store/LocalItem.h"

namespace Game {
using namespace Zelnor;

// What one grant of items gave, one entry per item id in the order first added.
struct AddItemResults {
    struct Result {
        static void describe(Fields<Result>& f) {
            f("item", &Result::item)("itemAddCount", &Result::itemAddCount)("isNew", &Result::isNew);
            f("convertId", &Result::convertId)("convertAddCount", &Result::convertAddCount);
        }

        LocalItemPtr item;
        std::int64_t itemAddCount = 0;
        bool isNew = false;
        // The item that the grant became instead, or 0.
        int convertId = 0;
        std::int64_t convertAddCount = 0;
    };

    static void describe(Fields<AddItemResults>& f) {
        f("newPackageShopIds", &AddItemResults::newPackageShopIds)("results", &AddItemResults::results);
    }

    void add(LocalItemPtr item, std::int64_t itemAddCount, bool isNew, int convertId = 0,
             std::int64_t convertAddCount = 0);
    const Result* find(int itemId) const;
    bool isExistConvertItem() const;
    // Gold and gems only.
    OrderedMap<eCurrency, LocalItemPtr> getCurrencyItems() const;

    OrderedSet<int> newPackageShopIds;
    std::vector<Result> results;
};

struct EquipmentDrawResult {
    static void describe(Fields<EquipmentDrawResult>& f) {
        f("equipmentId", &EquipmentDrawResult::equipmentId)("grade", &EquipmentDrawResult::grade);
        f("equipmentFragmentId", &EquipmentDrawResult::equipmentFragmentId);
    }

    bool isNew() const { return equipmentFragmentId == 0; }

    int equipmentId = 0;
    eGrade grade = eGrade::None;
    // The fragment that the piece became because it was owned already.
    int equipmentFragmentId = 0;
};

// The pieces of one draw, in draw order.
class EquipmentDrawResults {
public:
    static void describe(Fields<EquipmentDrawResults>& f) { f("m_results", &EquipmentDrawResults::m_results); }

    int count() const { return static_cast<int>(m_results.size()); }
    void add(EquipmentDrawResult result) { m_results.push_back(result); }
    const EquipmentDrawResult* get(int index) const {
        return index >= 0 && isNext(index) ? &m_results[index] : nullptr;
    }
    bool isNext(int index) const { return index < count(); }
    bool isDrawCount(IntKey drawCount) const { return drawCount == count(); }

private:
    std::vector<EquipmentDrawResult> m_results;
};

} // namespace Game
