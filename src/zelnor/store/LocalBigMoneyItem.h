/*
 * Keeps an item's id and type with a BigMoney count, and lets a holder test the count and spend
 * from it. The class is not a LocalData, so a block that holds one has to pass its own serialize()
 * and deserialize() calls on to it.
 */
#pragma once

#include "zelnor/common/Logx.h"
#include "zelnor/store/LocalItem.h"
#include "zelnor/value/BigMoney.h"

namespace Zelnor {

// An item whose count may be of any size.
class LocalBigMoneyItem {
public:
    static void describe(Fields<LocalBigMoneyItem>& f) {
        f("m_id", &LocalBigMoneyItem::m_id)("m_type", &LocalBigMoneyItem::m_type);
        f("m_count", &LocalBigMoneyItem::m_count);
    }
    static std::shared_ptr<LocalBigMoneyItem> create(int id, LocalItem::Type type, BigInteger count) {
        return std::make_shared<LocalBigMoneyItem>(id, type, std::move(count));
    }

    LocalBigMoneyItem() = default;
    LocalBigMoneyItem(int id, LocalItem::Type type, BigInteger count)
        : m_id(id), m_type(type), m_count(std::move(count)) {}

    int getId() const { return m_id; }
    LocalItem::Type getType() const { return m_type; }
    bool isEqual(LocalItem::Type type) const { return m_type == type; }

    const BigMoney& count() const { return m_count; }
    bool isEmpty() const { return m_count.value() == 0; }
    bool isEnough(const BigInteger& count) const { return m_count.value() >= count; }
    // All or nothing: from 100, use(30) leaves 70 and answers true, while use(120) answers false
    // and leaves 100.
    bool use(const BigInteger& count) {
        // A negative count would pass isEnough() and add to the item.
        Logx::assertTrue(count >= 0, "invalid count {0}", count);
        if (!isEnough(count))
            return false;
        m_count = m_count - count;
        return true;
    }

    void serialize() { m_count.serialize(); }
    void deserialize() { m_count.deserialize(); }

private:
    int m_id = 0;
    LocalItem::Type m_type;
    BigMoney m_count;
};

} // namespace Zelnor
