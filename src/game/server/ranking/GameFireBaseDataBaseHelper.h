#pragma once

#include "game/server/ranking/RankingWeek.h"

namespace Game {

// The player's side of the weekly ranking that is shared through the realtime database. Every callback comes later, on
// the main thread.
class GameFireBaseDataBaseHelper : public PlainSingleton<GameFireBaseDataBaseHelper> {
public:
    using ListCallback = RankingWeek::ListCallback;
    // May be empty.
    using EndCallback = FirebaseDatabaseHelper::EndCallback;

    explicit GameFireBaseDataBaseHelper(FirebaseDatabaseHelper& database = FirebaseDatabaseHelper::instance())
        : m_database(database), m_week(database) {}

    // Opens the database and joins it as this installation. The local server must be running.
    void initialize();
    // Starts the new week's points at once when one has begun, without anyone waiting for that.
    void join(std::string myUuid);
    const std::string& myUuid() const { return m_myUuid; }

    // This week's list, unsorted, and when the week ends by the device's clock; null and 0 after a failure. Unless
    // `isImmediately`, a list that was read a moment ago will do.
    void getData(bool isImmediately, ListCallback callback);
    // Null after a failure.
    void getLastWeekRank(std::function<void(RankingWeek::List)> callback);

    FirebaseRankData createMyRankData(int point) const;
    // A point that is too low for the list, or no better than the listed one, is a success that writes nothing.
    void registRank(const FirebaseRankData& entry, bool isMyData, EndCallback callback);
    // True only when this call marked last week's entry, so that the reward is paid once.
    void receiveReward(std::string uuid, EndCallback callback);

private:
    void setMaxDisplayRank();
    void setCoolTime();
    void getRankDatas(bool isImmediately, ListCallback callback);
    void checkCounter(std::function<void()> callback = {});
    void getCounterAsync(std::function<void(std::optional<int>)> callback);
    static void clearMyRank();
    static void requestResetRankingPoint();

    FirebaseDatabaseHelper& m_database;
    RankingWeek m_week;
    Ticks m_coolTime = 0;
    RankingWeek::List m_thisWeekRankDatasCache;
    Ticks m_clientResetTime = 0;
    std::string m_myUuid;
};

} // namespace Game
