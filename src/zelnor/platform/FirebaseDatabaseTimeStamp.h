#pragma once

#include "zelnor/time/DateTime.h"

namespace Zelnor {

// A time of the database's server, in Unix milliseconds; 0 is the empty stamp.
class FirebaseDatabaseTimeStamp {
public:
    explicit FirebaseDatabaseTimeStamp(std::int64_t serverTimeStamp) : m_serverTimeStamp(serverTimeStamp) {}
    static FirebaseDatabaseTimeStamp empty() { return FirebaseDatabaseTimeStamp(0); }

    // In UTC.
    static DateTime timeStampToDateTime(std::int64_t milliseconds);
    // A DateTime does not know its zone: it is read as local time unless `isUtc`.
    static std::int64_t dateTimeToTimeStamp(DateTime dateTime, bool isUtc = false);

    std::int64_t serverTimeStamp() const { return m_serverTimeStamp; }
    DateTime getServerDateTime() const { return timeStampToDateTime(m_serverTimeStamp); }
    // The milliseconds by which the device's local clock is ahead of this stamp, its time zone included.
    double getServerClientTimeDiff() const;
    // What the device's clock will read at that time of the server.
    Ticks getClientResetTime(std::int64_t serverResetTimeStamp) const;
    std::string toString() const { return getServerDateTime().toString(); }

private:
    std::int64_t m_serverTimeStamp;
};

} // namespace Zelnor
