/*
 * Registers the player's points in the shared weekly ranking, reads this week's and last week's
 * lists, and marks a reward as received. Changes to a list run as transactions: a function edits
 * the stored value and returns whether to write it, and its findings reach the completion through
 * a shared pointer. Joining comes first, since it sets the player's id and the list length. A
 * shared counter that differs from the copy in the preferences means a new week, and clears the
 * player's saved rank and points.
 */
#include "game/server/ranking/GameFireBaseDataBaseHelper.h"

#include "engine/platform/services/Profile.h"
#include "game/platform/GameSocialHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/RankingPackets.h"
#include "game/settings/RankingSettings.h"
#include "game/table/GameTableHelper.h"
#include "zelnor/common/Callback.h"
#include "zelnor/store/PrefsHelper.h"
#include "zelnor/store/PrefsKey.h"
#include "zelnor/system/LanguageHelper.h"
#include "zelnor/time/TimeHelper.h"
#include "zelnor/value/MathHelper.h"

namespace Game {
namespace {

// False, with the list as it was, when the entry has not earned a place.
bool place(FirebaseRankDatas& list, const FirebaseRankData& entry, int maxCount) {
    // An equal score is refused too, so registering the same points again writes nothing.
    if (const auto own = list.findData(entry.uuid()); own && own->point() >= entry.point())
        return false;
    FirebaseRankDatas placed = list;
    // The player's old place is freed first, so an improved score in a list of exactly `maxCount`
    // entries pushes nobody else out.
    placed.remove(entry.uuid());
    if (placed.dataCount() >= maxCount) {
        const auto lowest = placed.findMinimumPoint();
        // A tie keeps the entry already listed. With `maxCount` 3 and points 50, 40 and 30, a new
        // player's 30 is refused, while 31 takes the place of the 30.
        if (lowest.point >= entry.point())
            return false;
        placed.remove(lowest.index);
    }
    placed.add(entry.copy());
    list = placed;
    return true;
}

// Continues the slope of the last two entries down to a point that is not listed.
int estimateRank(const FirebaseRankDatas& sorted, int point) {
    const auto last = sorted.getLastData();
    const auto before = sorted.getBeforeLastData();
    // Fewer than two entries give no slope, and two equal points would divide by zero, so the
    // player goes right behind the list.
    if (!before || before->point() == last->point())
        return sorted.dataCount() + 1;
    const auto above = [](std::int64_t high, int low) { return static_cast<float>(high - low); };
    const float ranksPerPoint =
        static_cast<float>(last->rank - before->rank + 1) / above(before->point(), last->point());
    // With rank 9 at 116 points and rank 10 at 100, the slope is (10 - 9 + 1) / 16 = 0.125. A
    // player with 60 points is 40 below the last, which adds 5: 10 + 1 + 5 = 16.
    return MathHelper::truncateToInt(last->rank + 1.0 + std::trunc(ranksPerPoint * above(last->point(), point)));
}

struct MyRank {
    int rank = 0;
    int point = 0;
};

// The listed points win over `myPoint`: a player listed with 80 who registers 70 keeps 80.
MyRank myRankIn(const FirebaseRankDatas& list, std::string_view myUuid, int myPoint) {
    const FirebaseRankDatas sorted = list.sort();
    if (const auto own = sorted.findData(myUuid))
        return {own->rank, own->point()};
    return {estimateRank(sorted, myPoint), myPoint};
}

void saveMyRank(MyRank myRank) {
    PrefsHelper::setInt(PrefsKey::MyRanking, myRank.rank);
    PrefsHelper::setInt(PrefsKey::MyRankingPoint, myRank.point);
}

} // namespace

void GameFireBaseDataBaseHelper::initialize() {
    Logx::trace("GameFireBaseDataBaseHelper initialize");
    m_database.initialize(RankingSettings::instance()->databaseUrl());
    join(service<Profile>().installId());
}

void GameFireBaseDataBaseHelper::join(std::string myUuid) {
    m_myUuid = std::move(myUuid);
    Logx::trace("database my uuid {0}", m_myUuid);
    Logx::trace("databaseUrl {0}", m_database.address());
    // Has to come before the first fetch, because keepShown() copies the length when a read
    // starts.
    setMaxDisplayRank();
    setCoolTime();
    // First on its own, because a rotation counts only on a counter that exists.
    checkCounter([this] {
        // Runs even if the counter could not be read. This fetch may rotate the week and raise the
        // counter, hence the second check, which then clears the old rank.
        m_week.fetch([this](const RankingWeek::List& list, Ticks, bool) {
            if (list)
                checkCounter();
        });
    });
}

void GameFireBaseDataBaseHelper::setMaxDisplayRank() {
    m_week.setMaxDisplayRank(rowOf<GameSettingRow>(GameSettingRow::eType::MaxDisplayRank)->toIntValue());
    Logx::trace("database maxDisplayRank {0}", m_week.maxDisplayRank());
}

void GameFireBaseDataBaseHelper::setCoolTime() {
    m_coolTime = TimeHelper::getCoolTime(
        rowOf<GameSettingRow>(GameSettingRow::eType::ThisWeekRankRequestCoolTime)->toIntValue());
}

void GameFireBaseDataBaseHelper::getData(bool isImmediately, ListCallback callback) {
    getRankDatas(isImmediately,
                 [this, callback](const RankingWeek::List& list, Ticks clientResetTime, bool isUnreadable) {
                     if (!list)
                         return callback(nullptr, 0, isUnreadable);
                     // Done for a cached list as well. The answer waits for the counter, so that
                     // the caller finds the saved rank already cleared when the week has changed.
                     checkCounter([=] { callback(list, clientResetTime, false); });
                 });
}

void GameFireBaseDataBaseHelper::getRankDatas(bool isImmediately, ListCallback callback) {
    const bool isCached = m_thisWeekRankDatasCache && !m_thisWeekRankDatasCache->isEmpty();
    if (!isImmediately && isCached && TimeHelper::isCoolTime(m_coolTime))
        return callback(m_thisWeekRankDatasCache, m_clientResetTime, false);
    // Started before the answer arrives, so that calls made meanwhile can use the older cached
    // list instead of reading again.
    setCoolTime();
    m_week.fetch([this, callback](const RankingWeek::List& list, Ticks clientResetTime, bool isUnreadable) {
        // A failure stores null here, so the next call reads again in spite of the cool time.
        m_thisWeekRankDatasCache = list;
        m_clientResetTime = clientResetTime;
        callback(list, clientResetTime, isUnreadable);
    });
}

void GameFireBaseDataBaseHelper::getLastWeekRank(std::function<void(RankingWeek::List)> callback) {
    const std::string& path = RankingSettings::instance()->getPath().lastWeek.rank;
    Logx::trace("database getLastWeekRank {0}", path);
    m_database.getValueAsync(
        path,
        [callback](const auto& value, bool isSuccess) {
            callback(isSuccess ? std::make_shared<FirebaseRankDatas>(value.value_or(DatabaseValue())) : nullptr);
        },
        m_week.keepShown());
}

void GameFireBaseDataBaseHelper::checkCounter(std::function<void()> callback) {
    getCounterAsync([callback](std::optional<int> counter) {
        // Tests for a difference, not for growth, because the counter can wrap. With 4 saved and 5
        // shared, 5 is stored and the rank cleared once.
        if (counter && *counter != PrefsHelper::getInt(PrefsKey::RankingCounter)) {
            PrefsHelper::setInt(PrefsKey::RankingCounter, *counter);
            clearMyRank();
        }
        // Also called after a failed read, so that whoever waits for the check still gets an
        // answer.
        callIfSet(callback);
    });
}

// One transaction reads it and creates a missing one, so that a 0 never lands on another client's count.
void GameFireBaseDataBaseHelper::getCounterAsync(std::function<void(std::optional<int>)> callback) {
    // Shared by the transaction and its completion. The function can run again when clients
    // collide; each run overwrites the value, so the last one counts.
    const auto counter = std::make_shared<int>();
    const auto readOrCreate = [counter](DatabaseValue& data) {
        *counter = static_cast<int>(RankingWeek::numberIn(data));
        if (data.isNull())
            data = 0;
        return true;
    };
    m_database.runTransaction(RankingSettings::instance()->getPath().counter, readOrCreate,
                              [=](bool isSuccess) { callback(isSuccess ? std::optional(*counter) : std::nullopt); });
}

void GameFireBaseDataBaseHelper::clearMyRank() {
    saveMyRank({});
    requestResetRankingPoint();
}

void GameFireBaseDataBaseHelper::requestResetRankingPoint() {
    GameLocalDataHelper::getInstance()->request(Req_ResetRankingPoint{});
}

// Uses the id that join() stored, so join() has to come first.
FirebaseRankData GameFireBaseDataBaseHelper::createMyRankData(int point) const {
    FirebaseRankData entry;
    entry.setUuid(m_myUuid);
    entry.setUserName(GameSocialHelper::getInstance()->getName());
    entry.setCountryCode(LanguageHelper::countryCode());
    entry.setPoint(point);
    return entry;
}

void GameFireBaseDataBaseHelper::registRank(const FirebaseRankData& entry, bool isMyData, EndCallback callback) {
    const std::string& path = RankingSettings::instance()->getPath().thisWeek.rank;
    Logx::trace("database registRank path {0}", path);
    // Worked out where the list is, so that a long one costs no frame.
    const auto myRank = std::make_shared<MyRank>();
    const auto regist = [myRank, entry, isMyData, myUuid = m_myUuid,
                         maxCount = m_week.maxDisplayRank()](DatabaseValue& data) {
        const FirebaseRankDatas read = FirebaseRankDatas::fromStored(data);
        FirebaseRankDatas list = read;
        const bool isPlaced = place(list, entry, maxCount);
        if (isPlaced)
            data = list.makeServerDatas(data, read);
        // Worked out even when nothing was placed, since a player below the list still gets an
        // estimated rank.
        if (isMyData)
            *myRank = myRankIn(list, myUuid, entry.point());
        return isPlaced;
    };
    m_database.runTransaction(path, regist, [=](bool isSuccess) {
        if (isSuccess && isMyData)
            saveMyRank(*myRank);
        callIfSet(callback, isSuccess);
    });
}

void GameFireBaseDataBaseHelper::receiveReward(std::string uuid, EndCallback callback) {
    const std::string& path = RankingSettings::instance()->getPath().lastWeek.rank;
    Logx::trace("database receiveReward path {0}", path);
    // A transaction that writes nothing succeeds too, so isSuccess alone would not tell whether
    // this call set the mark.
    const auto isMarked = std::make_shared<bool>();
    const auto mark = [isMarked, uuid](DatabaseValue& data) {
        FirebaseRankDatas list = FirebaseRankDatas::fromStored(data);
        *isMarked = list.receiveReward(uuid);
        if (*isMarked)
            data = list.makeServerDatas(data, list);
        return *isMarked;
    };
    m_database.runTransaction(path, mark, [=](bool isSuccess) { callIfSet(callback, isSuccess && *isMarked); });
}

} // namespace Game
