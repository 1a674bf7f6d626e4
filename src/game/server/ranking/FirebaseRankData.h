#pragma once

#include "engine/platform/database/DatabaseValue.h"

#include <memory>

namespace Game {
using namespace Engine;

// One player's entry in a week's ranking.
class FirebaseRankData {
public:
    static constexpr const char* UUID = "uu";
    static constexpr const char* USER_NAME = "un";
    static constexpr const char* COUNTRY_CODE = "cc";
    static constexpr const char* POINT = "po";
    static constexpr const char* RECEIVED = "rv";
    static constexpr const char* SERVER_TIME = "servertime";
    static constexpr const char* RESET_TIME = "resettime";

    FirebaseRankData() = default;
    // What is missing, or of the wrong kind, reads as "" or 0.
    explicit FirebaseRankData(const DatabaseValue& values);

    DatabaseValue makeServerData() const;
    // Without the rank.
    FirebaseRankData copy() const;
    std::string toString() const;

    const std::string& uuid() const { return m_uuid; }
    void setUuid(std::string uuid) { m_uuid = std::move(uuid); }
    const std::string& userName() const { return m_userName; }
    void setUserName(std::string userName) { m_userName = std::move(userName); }
    const std::string& countryCode() const { return m_countryCode; }
    void setCountryCode(std::string countryCode) { m_countryCode = std::move(countryCode); }
    int point() const { return m_point; }
    void setPoint(int point) { m_point = point; }
    // 1 once the week's reward was taken.
    int received() const { return m_received; }
    void setReceived(int received) { m_received = received; }

    // From 1, set by sorting a list that holds the entry.
    int rank = 0;

private:
    std::string m_uuid;
    std::string m_userName;
    std::string m_countryCode;
    int m_point = 0;
    int m_received = 0;
};

// A week's entries. A copy shares them; a lookup that finds nothing gives null.
class FirebaseRankDatas {
public:
    using Entry = std::shared_ptr<FirebaseRankData>;

    struct MinimumPoint {
        int point;
        int index;
    };

    FirebaseRankDatas() = default;
    // Other players write the list: what is not a list is empty, and an element that is not a map is skipped.
    explicit FirebaseRankDatas(const DatabaseValue& list);
    // As stored, where a list of another shape is one that cannot be read, and throws, so that nothing writes over
    // it; nothing stored is an empty list.
    static FirebaseRankDatas fromStored(const DatabaseValue& list);

    // Leaves in a stored list no more than `count` entries, the best by point (the first of equals), in their order.
    // Quick enough for the database's thread, where it serves as the shape of a read.
    static void keepBest(DatabaseValue& list, int count);

    DatabaseValue makeServerDatas() const;
    // What to store in place of `stored`, whose entries `read` holds, so that it holds this list: elements whose
    // entries have gone are left out, those of changed entries get the keys that changed, and new entries come last.
    // Every other element stays as it was written, since other players may read more in it.
    DatabaseValue makeServerDatas(const DatabaseValue& stored, const FirebaseRankDatas& read) const;

    int dataCount() const { return static_cast<int>(m_datas.size()); }
    bool isEmpty() const { return m_datas.empty(); }
    const std::vector<Entry>& e_datas() const { return m_datas; }
    Entry findData(std::string_view uuid) const;
    Entry getFirstData() const { return at(0); }
    Entry getLastData() const { return at(dataCount() - 1); }
    Entry getBeforeLastData() const { return at(dataCount() - 2); }
    // The first of equals; the largest int and -1 for an empty list.
    MinimumPoint findMinimumPoint() const;
    // Highest first, equals in list order. Sets every entry's rank.
    FirebaseRankDatas sort() const;

    void add(FirebaseRankData entry) { m_datas.push_back(std::make_shared<FirebaseRankData>(std::move(entry))); }
    void remove(int index) { std::erase(m_datas, at(index)); }
    void remove(std::string_view uuid) { std::erase(m_datas, findData(uuid)); }
    void clear() { m_datas.clear(); }
    // Whether this call marked it.
    bool receiveReward(std::string_view uuid);

private:
    Entry at(int index) const { return index >= 0 && index < dataCount() ? m_datas[index] : nullptr; }

    std::vector<Entry> m_datas;
};

} // namespace Game
