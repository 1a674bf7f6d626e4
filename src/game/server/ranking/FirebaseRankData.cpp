/*
 * Turns a week's ranking between its stored form and entries in memory, and sorts, searches and
 * trims it. Lists hold shared pointers, so a rank or a received mark set through one list is seen
 * in its copies. Writing back relies on this as well: the merging makeServerDatas tells kept,
 * removed and new entries apart by pointer, so the list to store should start as a copy of the one
 * that was read.
 */
#include "game/server/ranking/FirebaseRankData.h"

#include "engine/platform/database/DatabaseBackend.h"
#include "zelnor/platform/FirebaseDatabaseHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <unordered_set>

namespace Game {
using Zelnor::FirebaseDatabaseHelper;

namespace {

// The kind is checked first, so parseString is called for text alone.
std::string textOf(const DatabaseValue& values, std::string_view key) {
    return values.child(key).as<std::string>() ? FirebaseDatabaseHelper::parseString(values, key) : "";
}

} // namespace

// Any stored mark other than 0 is read as 1, so a stored 5 gives 1.
FirebaseRankData::FirebaseRankData(const DatabaseValue& values)
    : m_uuid(textOf(values, UUID)), m_userName(textOf(values, USER_NAME)), m_countryCode(textOf(values, COUNTRY_CODE)),
      m_point(FirebaseDatabaseHelper::parseInt(values, POINT)),
      m_received(FirebaseDatabaseHelper::parseInt(values, RECEIVED) != 0) {}

// The rank isn't stored, since sorting works it out again.
DatabaseValue FirebaseRankData::makeServerData() const {
    return DatabaseValue::Map{{UUID, m_uuid},
                              {USER_NAME, m_userName},
                              {COUNTRY_CODE, m_countryCode},
                              {POINT, m_point},
                              {RECEIVED, m_received}};
}

FirebaseRankData FirebaseRankData::copy() const {
    FirebaseRankData entry = *this;
    entry.rank = 0;
    return entry;
}

std::string FirebaseRankData::toString() const {
    return fmt::format("Rank Data : uuid {0}, user name {1}, battle power{2}", m_uuid, m_userName, m_point);
}

FirebaseRankDatas::FirebaseRankDatas(const DatabaseValue& list) {
    if (const auto* elements = list.as<DatabaseValue::List>())
        for (const DatabaseValue& element : *elements)
            if (element.as<DatabaseValue::Map>())
                add(FirebaseRankData(element));
}

FirebaseRankDatas FirebaseRankDatas::fromStored(const DatabaseValue& list) {
    if (!list.isNull() && !list.as<DatabaseValue::List>())
        throw UnreadableDocument("the ranking holds something else where a list belongs");
    return FirebaseRankDatas(list);
}

void FirebaseRankDatas::keepBest(DatabaseValue& list, int count) {
    // This throws on a value of another shape before `list` is assigned, so such a value stays as
    // it was.
    const FirebaseRankDatas entries = fromStored(list);
    // Sorting sets the ranks of the shared entries.
    entries.sort();
    DatabaseValue::List kept;
    // The loop runs over the unsorted list, which keeps the stored order. Points 50, 90, 90, 10
    // get ranks 3, 1, 2, 4, so a count of 2 leaves the second and third entries.
    for (const Entry& entry : entries.m_datas)
        if (entry->rank <= count)
            kept.push_back(entry->makeServerData());
    list = std::move(kept);
}

DatabaseValue FirebaseRankDatas::makeServerDatas() const {
    DatabaseValue::List list;
    for (const Entry& entry : m_datas)
        list.push_back(entry->makeServerData());
    return list;
}

DatabaseValue FirebaseRankDatas::makeServerDatas(const DatabaseValue& stored, const FirebaseRankDatas& read) const {
    // Entries are compared by pointer, not by uuid. A list parsed anew from the same data would
    // count as all new, and the stored entries as all gone.
    const std::unordered_set<Entry> held(m_datas.begin(), m_datas.end());
    DatabaseValue::List elements;
    // The entries were read from the elements that are maps, one each, in order.
    auto readEntry = read.m_datas.begin();
    static const DatabaseValue::List none;
    const auto* storedElements = stored.as<DatabaseValue::List>();
    for (const DatabaseValue& element : storedElements ? *storedElements : none) {
        if (!element.as<DatabaseValue::Map>()) {
            elements.push_back(element);
            continue;
        }
        // The step forward comes before the test, so a removed entry still uses up its element.
        // For stored A, 7, B with A removed, 7 is kept as it is and B still meets its own entry.
        // `read` must come from this same `stored`, or the pairs go wrong.
        const Entry& entry = *readEntry++;
        if (!held.contains(entry))
            continue;
        DatabaseValue& kept = elements.emplace_back(element);
        // The old element goes through the same parsing as the entry did, so a difference means a
        // change made since reading. A missing point reads as 0 on both sides and isn't written.
        const DatabaseValue was = FirebaseRankData(element).makeServerData();
        const DatabaseValue now = entry->makeServerData();
        for (const auto& [key, value] : *now.as<DatabaseValue::Map>())
            if (was.child(key) != value)
                kept.put(std::array{key}, value);
    }
    const std::unordered_set<Entry> wasRead(read.m_datas.begin(), read.m_datas.end());
    for (const Entry& entry : m_datas)
        if (!wasRead.contains(entry))
            elements.push_back(entry->makeServerData());
    return elements;
}

FirebaseRankDatas::Entry FirebaseRankDatas::findData(std::string_view uuid) const {
    const auto found = std::ranges::find(m_datas, uuid, &FirebaseRankData::uuid);
    return found == m_datas.end() ? nullptr : *found;
}

FirebaseRankDatas::MinimumPoint FirebaseRankDatas::findMinimumPoint() const {
    // For points 30, 10, 10 the result is point 10 at index 1.
    const auto lowest = std::ranges::min_element(m_datas, {}, &FirebaseRankData::point);
    if (lowest == m_datas.end())
        return {std::numeric_limits<int>::max(), -1};
    return {(*lowest)->point(), static_cast<int>(lowest - m_datas.begin())};
}

FirebaseRankDatas FirebaseRankDatas::sort() const {
    FirebaseRankDatas sorted = *this;
    // The stable sort keeps equals in list order, and they still get different ranks: 90, 90, 50
    // become 1, 2, 3. The ranks go to the shared entries, so a later sort of another list with the
    // same entries replaces them.
    std::ranges::stable_sort(sorted.m_datas, std::greater(), &FirebaseRankData::point);
    int rank = 0;
    for (const Entry& entry : sorted.m_datas)
        entry->rank = ++rank;
    return sorted;
}

bool FirebaseRankDatas::receiveReward(std::string_view uuid) {
    const Entry entry = findData(uuid);
    // An unknown uuid and a reward already taken both give false, so a second call for the same
    // player changes nothing.
    if (!entry || entry->received() != 0)
        return false;
    entry->setReceived(1);
    return true;
}

} // namespace Game
