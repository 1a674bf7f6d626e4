/*
 * Keeps items as shared pointers in one vector and offers adding, searching, spending and removing
 * on it. Single lookups rest on indexOf, which tests items through the isMatch overload for the
 * key's type, and on at, which turns an index out of range into null, so a failed search comes out
 * as null, 0 or false. Found items are the held ones, not copies, so a change to them changes what
 * the list holds. A stacking item keeps its number in one entry, while others take an entry each.
 */
#pragma once

#include "zelnor/common/Logx.h"
#include "zelnor/store/LocalItem.h"

#include <algorithm>

namespace Zelnor {

// A list of items in the order they were added. A `key` is whatever `find` takes: a table id, a type, a uuid or a
// predicate. Lookups answer the first match, or null.
template <class T>
class LocalItems {
public:
    using Item = std::shared_ptr<T>;
    using Type = LocalItem::Type;

    struct AddResult {
        struct Result {
            Item item;
            std::int64_t addCount = 0;
            bool isNew = false;
        };

        bool isEmpty() const { return results.empty(); }
        void add(Item item, std::int64_t addCount, bool isNew) {
            results.push_back({std::move(item), addCount, isNew});
        }
        void forEach(const std::function<void(const Result&)>& callback) const {
            std::ranges::for_each(results, callback);
        }
        bool isNew(int itemId) const {
            const auto found =
                std::ranges::find(results, itemId, [](const Result& result) { return result.item->id(); });
            return found != results.end() && found->isNew;
        }

        std::vector<Result> results;
    };

    static void describe(Fields<LocalItems>& f) { f("m_items", &LocalItems::m_items); }

    LocalItems() = default;
    explicit LocalItems(std::vector<Item> items) : m_items(std::move(items)) {}

    LocalItems clone() const {
        LocalItems copy;
        // Clones each item, so spending from the copy leaves this list alone; the uuids stay the
        // same, and the short codes are new.
        for (const Item& item : m_items)
            copy.m_items.push_back(item->template clone<T>());
        return copy;
    }

    int count() const { return static_cast<int>(m_items.size()); }
    const std::vector<Item>& getEnumerator() const { return m_items; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    void forEach(const std::function<void(const Item&)>& callback) const {
        // Runs over a copy of the pointers, because the callback may add or remove items, which
        // would invalidate iterators into m_items.
        std::ranges::for_each(std::vector(m_items), callback);
    }
    // Stable, so items with the same id keep the order they were added in.
    void sortById() { std::ranges::stable_sort(m_items, {}, &T::id); }

    AddResult add(int id, Type type, std::int64_t count, IntKey grade, bool isStack) {
        return add(id, type, count, 1, 1, grade, isStack);
    }
    // Items that do not stack are added one by one, and none of them counts as new.
    AddResult add(int id, Type type, std::int64_t count, int level, int durability, IntKey grade, bool isStack) {
        Logx::assertTrue(id > 0, "invalid item id {0}", id);
        Logx::assertTrue(level >= 0, "invalid level {0}", level);
        Logx::assertTrue(durability >= 0, "invalid durability {0}", durability);
        AddResult result;
        if (!isStack) {
            // A count of 3 makes three items of count 1 with a result each; a count of 0 or less
            // makes none.
            for (std::int64_t i = 0; i < count; ++i)
                result.add(append(id, type, 1, level, durability, grade), 1, false);
        } else if (const Item held = find(id)) {
            // Only the count changes; the level, durability and grade passed in are used for a new
            // entry alone.
            held->setCount(held->count() + count);
            result.add(held, count, false);
        } else {
            result.add(append(id, type, count, level, durability, grade), count, true);
        }
        return result;
    }
    void add(Item item, bool isStack) {
        if (!item)
            Logx::error("item is null");
        else if (!isStack && isExist(item->id()))
            Logx::error("Failed add item, Already exist item {0}", item->type().toString());
        else
            m_items.push_back(std::move(item));
    }
    // Adds the durability to the item of that type, beyond its maximum if need be, or adds such an item.
    Item repair(int id, Type type, int level, int durability, IntKey grade) {
        const Item item = find(type);
        if (!item)
            return append(id, type, 1, level, durability, grade);
        // A negative value counts as 0. With 30 of 40 left, adding 20 gives 50 of 40, since the
        // maximum stays.
        item->setCurDurability(std::max(item->curDurability(), 0) + durability);
        return item;
    }

    bool isExist(int itemId) const { return find(itemId) != nullptr; }
    Item find(const auto& key) const { return at(indexOf(key)); }
    LocalItems finds(Type type) const { return LocalItems(findList(type)); }
    std::vector<Item> findList(const auto& key) const {
        std::vector<Item> matches = m_items;
        std::erase_if(matches, [&](const Item& item) { return !isMatch(*item, key); });
        return matches;
    }

    void remove(const auto& key) {
        if (const int index = indexOf(key); index >= 0)
            m_items.erase(m_items.begin() + index);
    }
    void removeAll(Type type) {
        std::erase_if(m_items, [type](const Item& item) { return item->isEqual(type); });
    }

    // The item, when it had enough.
    Item use(const auto& key, std::int64_t useCount) {
        Item item;
        return tryUse(key, useCount, item) ? item : nullptr;
    }
    bool tryUse(const auto& key, std::int64_t useCount, Item& item) {
        Logx::assertTrue(useCount > 0, "invalid item useCount {0}", useCount);
        // Set even when the use fails: null means no such item, while a held item means too few,
        // with its count untouched.
        item = find(key);
        return item && item->use(useCount);
    }
    bool tryUseAndRemove(int itemId, std::int64_t useCount, Item& item) {
        if (!tryUse(itemId, useCount, item))
            return false;
        // By uuid, because several items can share the table id and the emptied one has to go.
        if (item->isEmpty())
            remove(item->uuid());
        return true;
    }

    std::int64_t getCount(const auto& key) const {
        const Item item = find(key);
        return item ? item->count() : 0;
    }
    // Adds up the matches where getCount takes the first alone: two items of count 1 give 2 here
    // and 1 there.
    std::int64_t getAllCount(Type type) const {
        std::int64_t sum = 0;
        for (const Item& item : findList(type))
            sum += item->count();
        return sum;
    }
    bool isEnough(const auto& key, std::int64_t needCount) const {
        Logx::assertTrue(needCount >= 0, "invalid item need count {0}", needCount);
        // One item has to cover the need alone, and a missing item is never enough, not even for
        // 0.
        const Item item = find(key);
        return item && item->isEnough(needCount);
    }

    bool isEqual(std::string_view uuid, int index) const { return at(index) && at(index)->uuid() == uuid; }
    bool isFirst(std::string_view uuid) const { return isEqual(uuid, 0); }
    bool isLast(std::string_view uuid) const { return isEqual(uuid, count() - 1); }
    // An unknown uuid has index -1, and -1 + 1 would answer the first item, hence the find.
    Item getNext(std::string_view uuid) const { return find(uuid) ? at(indexOf(uuid) + 1) : nullptr; }
    // No such test here: the first item gives -1 and an unknown uuid -2, both out of range and so
    // null.
    Item getPrev(std::string_view uuid) const { return at(indexOf(uuid) - 1); }

private:
    static bool isMatch(const T& item, int itemId) { return item.id() == itemId; }
    static bool isMatch(const T& item, Type type) { return item.isEqual(type); }
    // An empty uuid matches nothing, not even an item whose own is empty.
    static bool isMatch(const T& item, std::string_view uuid) { return !uuid.empty() && item.uuid() == uuid; }
    static bool isMatch(const T& item, const std::predicate<const T&> auto& predicate) { return predicate(item); }

    int indexOf(const auto& key) const {
        const auto found = std::ranges::find_if(m_items, [&](const Item& item) { return isMatch(*item, key); });
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    Item at(int index) const { return index >= 0 && index < count() ? m_items[index] : nullptr; }
    Item append(int id, Type type, std::int64_t count, int level, int durability, int grade) {
        return m_items.emplace_back(LocalItem::create<T>(id, type, count, level, durability, grade));
    }

    std::vector<Item> m_items;
};

} // namespace Zelnor
