#pragma once

#include "game/server/ranking/FirebaseRankData.h"
#include "zelnor/platform/FirebaseDatabaseHelper.h"

namespace Game {
using namespace Zelnor;

// Moves the shared ranking from one week to the next. There is no referee: of the clients that find the reset moment
// passed, the one whose transaction replaces it rotates the lists. Every sequence stops at its first failure; a
// rotation that stops is taken up again by the client that began it, at its next fetch, until the week it opened is
// over.
class RankingWeek {
public:
    // Null after a failure, and emptied by a rotation.
    using List = std::shared_ptr<FirebaseRankDatas>;
    // `isUnreadable` tells of a failure that the ranking was reached, and holds a list that cannot be read.
    using ListCallback = std::function<void(List thisWeek, Ticks clientResetTime, bool isUnreadable)>;

    explicit RankingWeek(FirebaseDatabaseHelper& database);

    // Reads this week's list and rotates when that is due. A failure answers null and 0.
    void fetch(ListCallback callback) { fetch(false, std::move(callback)); }
    // Rotates whether or not it is due.
    void setDebugResetRank(ListCallback callback) { fetch(true, std::move(callback)); }

    // How many entries a list shows, and so keeps of what it reads.
    int maxDisplayRank() const { return m_maxDisplayRank; }
    void setMaxDisplayRank(int count) { m_maxDisplayRank = count; }
    // The shape of a read of a list.
    RealtimeDatabase::Mutation keepShown() const;
    // Of the counter or the reset moment: 0 when nothing is stored. What is not a whole number cannot be read, and
    // throws, so that no transaction writes over it.
    static std::int64_t numberIn(const DatabaseValue& data);

    // Both in Unix milliseconds: local midnight of the next reset weekday, and a few minutes on.
    static std::int64_t calcRealServerResetTimeStamp(FirebaseDatabaseTimeStamp serverTime);
    static std::int64_t calcTestServerResetTimeStamp(FirebaseDatabaseTimeStamp serverTime);

private:
    using EndCallback = FirebaseDatabaseHelper::EndCallback;

    struct Reset {
        std::int64_t moment = 0;
        // Whether this client is the one to rotate.
        bool isDue = false;
    };
    using ResetCallback = std::function<void(std::optional<Reset>)>;
    // The rotation that this client has claimed and not finished, kept in the preferences so that a restart finishes
    // it.
    struct Rotation {
        std::int64_t moment = 0;
        // This week's list is already in last week's and gone, so that only the counter is left.
        bool isEmptied = false;
    };
    // The rotation that this client is running, and the reads that answer what it leaves.
    struct Running {
        List list;
        std::vector<std::function<void(List)>> waiting;
    };

    void fetch(bool isForced, ListCallback callback);
    void getThisWeekRank(std::function<void(List, bool isUnreadable)> callback);
    void checkResetRank(List list, FirebaseDatabaseTimeStamp serverTime, bool isForced, ListCallback callback);
    void getServerResetTimeStamp(FirebaseDatabaseTimeStamp serverTime, bool isForced, ResetCallback callback);
    void setServerResetTimeStamp(std::int64_t passed, std::int64_t next, ResetCallback callback);

    // Joins the rotation that runs, or starts one, and answers the emptied list or null.
    void rotate(List list, std::function<void(List)> callback);
    void resetRank(List list, EndCallback callback);
    // Raises the counter once this week's list is gone.
    void finishRank(EndCallback callback);
    void setLastWeekRank(const FirebaseRankDatas& list, EndCallback callback);
    void resetThisWeekRank(List list, EndCallback callback);
    void incCounter(EndCallback callback);
    void setUnfinished(std::optional<Rotation> rotation);

    FirebaseDatabaseHelper& m_database;
    std::optional<Rotation> m_unfinished;
    std::optional<Running> m_running;
    int m_maxDisplayRank = 10;
};

} // namespace Game
