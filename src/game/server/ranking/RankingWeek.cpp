/*
 * Decides from the server's time and a shared reset moment whether the ranking week is over, and
 * if so moves this week's list to last week's. A fetch reads the server time, the list and the
 * reset moment, in that order. The client that replaces a passed moment notes its claim in the
 * preferences, copies the list, removes the original and raises the counter. The claim lets a
 * restart go on from there, while the running rotation collects the fetches that arrive during it.
 */
#include "game/server/ranking/RankingWeek.h"

#include "engine/core/Text.h"
#include "engine/platform/database/DatabaseBackend.h"
#include "game/settings/RankingSettings.h"
#include "zelnor/common/Logx.h"
#include "zelnor/store/PrefsHelper.h"
#include "zelnor/store/PrefsKey.h"

namespace Game {
namespace {

using TimeStamp = FirebaseDatabaseTimeStamp;

// Clients in different time zones reckon the same weekday's midnight up to 26 hours apart.
constexpr std::int64_t shortestWeekMilliseconds = std::int64_t{2} * 24 * 3600 * 1000;

const RankingSettings::Path& paths() {
    return RankingSettings::instance()->getPath();
}

} // namespace

// Reads back what setUnfinished() wrote: `86400000 1` is that moment with the list already
// emptied. Text of another shape leaves no claim.
RankingWeek::RankingWeek(FirebaseDatabaseHelper& database) : m_database(database) {
    const std::string text = PrefsHelper::getString(PrefsKey::RankingRotation);
    const auto stored = words(text);
    if (stored.size() == 2)
        if (const auto moment = toNumber<std::int64_t>(stored[0]))
            m_unfinished = Rotation{*moment, stored[1] == "1"};
}

RealtimeDatabase::Mutation RankingWeek::keepShown() const {
    return [count = m_maxDisplayRank](DatabaseValue& list) { FirebaseRankDatas::keepBest(list, count); };
}

std::int64_t RankingWeek::numberIn(const DatabaseValue& data) {
    const std::optional<std::int64_t> number = data.isNull() ? 0 : data.wholeNumber();
    if (!number)
        throw UnreadableDocument("the ranking holds something else where a number belongs");
    return *number;
}

void RankingWeek::setUnfinished(std::optional<Rotation> rotation) {
    m_unfinished = rotation;
    PrefsHelper::setString(PrefsKey::RankingRotation,
                           rotation ? fmt::format("{} {}", rotation->moment, rotation->isEmptied ? 1 : 0) : "");
}

std::int64_t RankingWeek::calcRealServerResetTimeStamp(TimeStamp serverTime) {
    const DateTime serverDate = serverTime.getServerDateTime().date();
    const int resetDay = toInt(RankingSettings::instance()->realResetDayOfWeek());
    // The added 7 keeps the remainder from going negative: from day 3 to reset day 1 it is (1 - 3
    // + 7) % 7 = 5 days.
    DateTime resetDate = serverDate.addDays((resetDay - serverDate.dayOfWeek() + 7) % 7);
    // On the reset day itself the offset is 0 and that midnight has passed, so the next week's is
    // taken. The device's own today is skipped as well.
    while (resetDate == DateTime::today() || TimeStamp::dateTimeToTimeStamp(resetDate) <= serverTime.serverTimeStamp())
        resetDate = resetDate.addDays(7);
    return TimeStamp::dateTimeToTimeStamp(resetDate);
}

std::int64_t RankingWeek::calcTestServerResetTimeStamp(TimeStamp serverTime) {
    const DateTime serverDate = serverTime.getServerDateTime();
    const DateTime serverDay(serverDate.ticks() - serverDate.ticks() % (60 * ticksPerSecond));
    const DateTime resetDate = serverDay.addSeconds(9 * 3600 + RankingSettings::instance()->resetIntervalMinute * 60);
    Logx::trace("database calcTestServerResetTimeStamp serverDate {0}", serverDate);
    Logx::trace("database calcTestServerResetTimeStamp serverDay {0}", serverDay);
    Logx::trace("database calcTestServerResetTimeStamp resetDate {0}", resetDate);
    return TimeStamp::dateTimeToTimeStamp(resetDate);
}

void RankingWeek::fetch(bool isForced, ListCallback callback) {
    Logx::trace("database getThisWeekRank serverTimePath {0}", paths().serverTime);
    m_database.getServerTimeStampAsync(paths().serverTime, [=, this](std::optional<TimeStamp> serverTime, bool) {
        if (!serverTime)
            return callback(nullptr, 0, false);
        getThisWeekRank([=, this](List list, bool isUnreadable) {
            if (!list)
                return callback(nullptr, 0, isUnreadable);
            checkResetRank(list, *serverTime, isForced, callback);
        });
    });
}

void RankingWeek::getThisWeekRank(std::function<void(List, bool isUnreadable)> callback) {
    m_database.readAsync(
        paths().thisWeek.rank,
        [callback](const DatabaseResult& result) {
            callback(result.failure ? nullptr : std::make_shared<FirebaseRankDatas>(result.value), result.isUnreadable);
        },
        keepShown());
}

void RankingWeek::checkResetRank(List list, TimeStamp serverTime, bool isForced, ListCallback callback) {
    getServerResetTimeStamp(serverTime, isForced, [=, this](std::optional<Reset> reset) {
        if (!reset)
            return callback(nullptr, 0, false);
        const Ticks clientResetTime = serverTime.getClientResetTime(reset->moment);
        // A list read while this client rotates may be the week that is ending.
        if (!reset->isDue && !m_running)
            return callback(list, clientResetTime, false);
        rotate(list, [=](const List& rotated) { callback(rotated, rotated ? clientResetTime : 0, false); });
    });
}

// A second read of the list during the rotation finds the claim as its own, unfinished; were it to rotate too, the
// counter would go up twice, and its list, read before the first rotation emptied it, could replace last week's.
void RankingWeek::rotate(List list, std::function<void(List)> callback) {
    // The list this caller read is dropped; it will be answered with the one the running rotation
    // leaves.
    if (m_running)
        return m_running->waiting.push_back(std::move(callback));
    m_running = Running{list, {std::move(callback)}};
    resetRank(list, [this](bool isSuccess) {
        // Moved out and reset before anyone is answered, because a callback may fetch again and
        // must not join a rotation that has ended.
        const Running ended = std::move(*m_running);
        m_running.reset();
        for (const auto& waiting : ended.waiting)
            waiting(isSuccess ? ended.list : nullptr);
    });
}

void RankingWeek::getServerResetTimeStamp(TimeStamp serverTime, bool isForced, ResetCallback callback) {
    Logx::trace("database getServerResetTimeStamp serverResetTime {0}", paths().serverResetTime);
    m_database.getTimeStampAsync(paths().serverResetTime, [=, this](TimeStamp stamp, bool isSuccess) {
        if (!isSuccess)
            return callback(std::nullopt);
        const std::int64_t stored = stamp.serverTimeStamp();
        // Answered as due even when another client replaced the moment first or there was no
        // earlier week to end.
        if (isForced)
            return setServerResetTimeStamp(stored, calcRealServerResetTimeStamp(serverTime), [callback](auto reset) {
                callback(reset ? std::optional(Reset{reset->moment, true}) : std::nullopt);
            });
        // The moment has changed since the claim, so the week that the claim opened is over.
        if (m_unfinished && m_unfinished->moment != stored)
            setUnfinished(std::nullopt);
        // The week is still running. A rotation is due only to finish this client's own claim on
        // this same moment.
        if (stored >= serverTime.serverTimeStamp())
            return callback(Reset{stored, m_unfinished.has_value()});
        // Another client's claim will now rotate, and take the rest of the unfinished week with it.
        setUnfinished(std::nullopt);
        // After a reset at Monday's midnight, a client further west may still have its own Monday
        // midnight a few hours ahead, and would end the new week almost at once. Counting from two
        // days later, on Wednesday, leads to the following Monday. The sum cannot overflow, as
        // `stored` is below the server time here.
        const TimeStamp earliest(std::max(serverTime.serverTimeStamp(), stored + shortestWeekMilliseconds));
        setServerResetTimeStamp(stored, calcRealServerResetTimeStamp(earliest), callback);
    });
}

// `passed` is 0 in a new ranking, which has no week to end.
void RankingWeek::setServerResetTimeStamp(std::int64_t passed, std::int64_t next, ResetCallback callback) {
    Logx::trace("database setServerResetTimeStamp serverResetTime {0}", paths().serverResetTime);
    const auto reset = std::make_shared<Reset>();
    const auto replace = [=](DatabaseValue& data) {
        // Only the client that still finds the moment it read may replace it. If two read 100 and
        // offer 800, the first stores 800 and is due; the second finds 800, writes nothing and
        // learns 800 without being due.
        const bool isFirst = numberIn(data) == passed;
        if (isFirst)
            data = next;
        *reset = {numberIn(data), isFirst && passed != 0};
        return isFirst;
    };
    m_database.runTransaction(paths().serverResetTime, replace, [=, this](bool isSuccess) {
        // Noted before the callback starts the rotation, so that a stop halfway leaves a claim to
        // resume.
        if (isSuccess && reset->isDue)
            setUnfinished(Rotation{reset->moment});
        callback(isSuccess ? std::optional(*reset) : std::nullopt);
    });
}

// This week's list goes only once it is safe in last week's. While others still register, it is copied again.
void RankingWeek::resetRank(List list, EndCallback callback) {
    // Last week's list is already complete, and copying again would replace it with the new week's
    // entries.
    if (m_unfinished && m_unfinished->isEmptied)
        return finishRank(callback);
    setLastWeekRank(*list, [=, this](bool isCopied) {
        if (!isCopied)
            return callback(false);
        // Afterwards `list` is empty if the stored one was removed. Otherwise someone registered
        // after the copy, `list` holds the newer entries, and the next round copies them over the
        // first copy.
        resetThisWeekRank(list, [=, this](bool isSuccess) {
            if (!isSuccess)
                callback(false);
            else if (!list->isEmpty())
                resetRank(list, callback);
            else
                finishRank(callback);
        });
    });
}

void RankingWeek::finishRank(EndCallback callback) {
    // Saved before the counter is raised, so that a restart goes straight to the counter. A forced
    // rotation may have no claim.
    if (m_unfinished)
        setUnfinished(Rotation{m_unfinished->moment, true});
    incCounter([=, this](bool isSuccess) {
        if (isSuccess)
            setUnfinished(std::nullopt);
        callback(isSuccess);
    });
}

void RankingWeek::setLastWeekRank(const FirebaseRankDatas& list, EndCallback callback) {
    Logx::trace("database setLastWeekRank path {0}", paths().lastWeek.rank);
    // The week before is over, and with it what could be claimed of it, so a list that cannot be read gives way too.
    m_database.overwriteValueAsync(paths().lastWeek.rank, list.makeServerDatas(), std::move(callback));
}

// Removes the stored list if what it shows still equals `list`, which then holds whatever is left.
void RankingWeek::resetThisWeekRank(List list, EndCallback callback) {
    Logx::trace("database resetThisWeekRank path {0}", paths().thisWeek.rank);
    const auto left = std::make_shared<FirebaseRankDatas>();
    // `keep` trims the stored list as the read did, so entries beyond the shown count do not spoil
    // the comparison: of 12 stored and 10 shown, the best 10 are compared.
    const auto remove = [left, copied = list->makeServerDatas(), keep = keepShown()](DatabaseValue& data) {
        DatabaseValue shown = data;
        keep(shown);
        *left = FirebaseRankDatas(shown);
        // The stored list stays, and `left` takes its newer entries to resetRank() for another
        // copy.
        if (left->makeServerDatas() != copied)
            return false;
        data = {};
        left->clear();
        return true;
    };
    m_database.runTransaction(paths().thisWeek.rank, remove, [=](bool isSuccess) {
        *list = *left;
        callback(isSuccess);
    });
}

void RankingWeek::incCounter(EndCallback callback) {
    Logx::trace("database incCounter {0}", paths().counter);
    const auto increment = [](DatabaseValue& data) {
        // A missing counter is left for getCounterAsync() to create at 0. Writing nothing is no
        // failure, so the rotation still ends.
        if (data.isNull())
            return false;
        // Wrapping, because any player can have stored the largest number.
        data = static_cast<std::int64_t>(static_cast<std::uint64_t>(numberIn(data)) + 1);
        return true;
    };
    m_database.runTransaction(paths().counter, increment, std::move(callback));
}

} // namespace Game
