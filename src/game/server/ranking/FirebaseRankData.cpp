#include "game/server/ranking/FirebaseRankData.h"

#include "zelnor/platform/FirebaseDatabaseHelper.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game {
using Zelnor::FirebaseDatabaseHelper;

namespace {

std::string textOf(const DatabaseValue& values, std::string_view key) {
    return values.child(key).as<std::string>() ? FirebaseDatabaseHelper::parseString(values, key) : "";
}

} // namespace

FirebaseRankData::FirebaseRankData(const DatabaseValue& values)
    : m_uuid(textOf(values, UUID)), m_userName(textOf(values, USER_NAME)), m_countryCode(textOf(values, COUNTRY_CODE)),
      m_point(FirebaseDatabaseHelper::parseInt(values, POINT)),
      m_received(FirebaseDatabaseHelper::parseInt(values, RECEIVED) != 0) {}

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

DatabaseValue FirebaseRankDatas::makeServerDatas() const {
    DatabaseValue::List list;
    for (const Entry& entry : m_datas)
        list.push_back(entry->makeServerData());
    return list;
}

FirebaseRankDatas::Entry FirebaseRankDatas::findData(std::string_view uuid) const {
    const auto found = std::ranges::find(m_datas, uuid, &FirebaseRankData::uuid);
    return found == m_datas.end() ? nullptr : *found;
}

FirebaseRankDatas::MinimumPoint FirebaseRankDatas::findMinimumPoint() const {
    const auto lowest = std::ranges::min_element(m_datas, {}, &FirebaseRankData::point);
    if (lowest == m_datas.end())
        return {std::numeric_limits<int>::max(), -1};
    return {(*lowest)->point(), static_cast<int>(lowest - m_datas.begin())};
}

FirebaseRankDatas FirebaseRankDatas::sort() const {
    FirebaseRankDatas sorted = *this;
    std::ranges::stable_sort(sorted.m_datas, std::greater(), &FirebaseRankData::point);
    int rank = 0;
    for (const Entry& entry : sorted.m_datas)
        entry->rank = ++rank;
    return sorted;
}

bool FirebaseRankDatas::receiveReward(std::string_view uuid) {
    const Entry entry = findData(uuid);
    if (!entry || entry->received() != 0)
        return false;
    entry->setReceived(1);
    return true;
}

} // namespace Game
