/*
 * Converts between Unix milliseconds and DateTime, and measures how far the device's local clock
 * is from a server stamp to translate server times to that clock.
 */
#include "zelnor/platform/FirebaseDatabaseTimeStamp.h"

#include "zelnor/common/Logx.h"

#include <algorithm>

namespace Zelnor {
namespace {
constexpr Ticks ticksPerMillisecond = ticksPerSecond / 1000;
// The years 1 to 9999.
constexpr std::int64_t earliestStamp = -unixEpochTicks / ticksPerMillisecond;
constexpr std::int64_t latestStamp = 253'402'300'799'999;
} // namespace

DateTime FirebaseDatabaseTimeStamp::timeStampToDateTime(std::int64_t milliseconds) {
    // Any player can have stored the number.
    return DateTime::fromUnixMilliseconds(std::clamp(milliseconds, earliestStamp, latestStamp));
}

std::int64_t FirebaseDatabaseTimeStamp::dateTimeToTimeStamp(DateTime dateTime, bool isUtc) {
    return (isUtc ? dateTime : dateTime.toUniversalTime()).unixMilliseconds();
}

double FirebaseDatabaseTimeStamp::getServerClientTimeDiff() const {
    // The division is done as a double, so a fraction of a millisecond is kept.
    return static_cast<double>(DateTime::now().ticks() - getServerDateTime().ticks()) / ticksPerMillisecond;
}

Ticks FirebaseDatabaseTimeStamp::getClientResetTime(std::int64_t serverResetTimeStamp) const {
    const DateTime serverDate = timeStampToDateTime(serverResetTimeStamp);
    // With a clock one hour ahead the difference is 3600000, and a reset at 12:00 becomes 13:00.
    // The difference is taken at the moment of the call, so the stamp must be fresh: its age
    // counts as clock lead.
    const DateTime clientDate(serverDate.ticks() + std::llround(getServerClientTimeDiff()) * ticksPerMillisecond);
    Logx::trace("database ServerResetDate {0}", serverDate);
    Logx::trace("database ClientResetDate {0}", clientDate);
    return clientDate.ticks();
}

} // namespace Zelnor
