/*
 * Converts a tick count to and from calendar fields, texts and Unix time. Only the ticks are
 * stored: civilDate and midnightOf translate between them and a std::chrono date, and the year,
 * month and day are worked out anew on each call. toString and tryParse split a format into runs
 * with takeRun; the place of a letter in partLetters is the index in their parts arrays, so both
 * must keep the argument order of isValid and the constructor. The current time and the local
 * offset come from the Clock service.
 */
#include "zelnor/time/DateTime.h"

#include "engine/core/Error.h"
#include "engine/core/Service.h"
#include "engine/core/Text.h"

#include <array>
#include <chrono>

namespace Zelnor {
namespace {

namespace chrono = std::chrono;

constexpr Ticks ticksPerMillisecond = ticksPerSecond / 1000;
// The format letters of the year, month, day, hour, minute and second.
constexpr std::string_view partLetters = "yMdHms";

// Both counts are cut to whole days before the subtraction. Subtracting first would round toward
// zero, and noon of 1969-12-31 would become 1970-01-01.
chrono::year_month_day civilDate(Ticks ticks) {
    return chrono::sys_days(chrono::days(ticks / ticksPerDay - unixEpochTicks / ticksPerDay));
}

Ticks midnightOf(chrono::year_month_day date) {
    return unixEpochTicks + chrono::sys_days(date).time_since_epoch().count() * ticksPerDay;
}

// Removes and returns the leading run of equal characters.
std::string_view takeRun(std::string_view& format) {
    // The format must not be empty, as its first character is read. "yyyy-MM" gives "yyyy", "-"
    // and "MM" in turn.
    const std::string_view run = format.substr(0, format.find_first_not_of(format[0]));
    format.remove_prefix(run.size());
    return run;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!isValid(year, month, day, hour, minute, second))
        fail("{}-{}-{} {}:{}:{} is not a date", year, month, day, hour, minute, second);
    m_ticks = midnightOf(chrono::year(year) / month / day) + (hour * 3600 + minute * 60 + second) * ticksPerSecond;
}

bool DateTime::isValid(int year, int month, int day, int hour, int minute, int second) {
    const auto isIn = [](int value, int min, int max) { return value >= min && value <= max; };
    // The ranges come first because the chrono types hold only small values. ok() then settles the
    // length of the month: 2023-02-29 passes the ranges and fails there.
    return isIn(year, 1, 9999) && isIn(month, 1, 12) && isIn(day, 1, 31) && (chrono::year(year) / month / day).ok() &&
           isIn(hour, 0, 23) && isIn(minute, 0, 59) && isIn(second, 0, 59);
}

DateTime DateTime::now() {
    return DateTime(service<Clock>().localNow());
}

DateTime DateTime::utcNow() {
    return DateTime(service<Clock>().utcNow());
}

DateTime DateTime::fromUnixMilliseconds(std::int64_t milliseconds) {
    return DateTime(unixEpochTicks + milliseconds * ticksPerMillisecond);
}

std::int64_t DateTime::unixMilliseconds() const {
    return (m_ticks - unixEpochTicks) / ticksPerMillisecond;
}

int DateTime::year() const {
    return static_cast<int>(civilDate(m_ticks).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(civilDate(m_ticks).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(civilDate(m_ticks).day()));
}

int DateTime::weekOfYear() const {
    // (dayOfWeek() + 6) % 7 counts the days since Monday, so this is the Thursday of the same
    // week. Sunday 2023-01-01 goes back 3 days to 2022-12-29, which is 362 days into its year: 362
    // / 7 + 1 is week 52.
    const DateTime thursday = addDays(3 - (dayOfWeek() + 6) % 7);
    return static_cast<int>((thursday.m_ticks - DateTime(thursday.year(), 1, 1).m_ticks) / (7 * ticksPerDay)) + 1;
}

DateTime DateTime::addSeconds(double seconds) const {
    // Rounds to whole milliseconds, so adding 0.0004 seconds changes nothing.
    return DateTime(m_ticks + std::llround(seconds * 1000) * ticksPerMillisecond);
}

DateTime DateTime::addMonths(int months) const {
    // Only the year and month move, so January 31 plus one month is first February 31, which is
    // not ok() and becomes the last of February. The time of day is added back from the ticks.
    const auto moved = civilDate(m_ticks) + chrono::months(months);
    return DateTime(midnightOf(moved.ok() ? moved : moved.year() / moved.month() / chrono::last) +
                    m_ticks % ticksPerDay);
}

DateTime DateTime::toLocalTime() const {
    return DateTime(m_ticks + service<Clock>().utcOffset(m_ticks));
}

DateTime DateTime::toUniversalTime() const {
    // The offset is known by UTC time, so a first guess finds the side of a daylight-saving change.
    const Clock& clock = service<Clock>();
    // Say the offset goes from 1 to 2 hours at 01:00 UTC. For local 01:30 the guess uses 2 hours
    // and lands on 23:30, where the offset is 1 hour, so the result is 00:30 UTC.
    return DateTime(m_ticks - clock.utcOffset(m_ticks - clock.utcOffset(m_ticks)));
}

std::string DateTime::toString(std::string_view format) const {
    const std::array parts{year(), month(), day(), hour(), minute(), second()};
    std::string text;
    for (format = format.empty() ? "MM/dd/yyyy HH:mm:ss" : format; !format.empty();) {
        // The length of a run is the least width: month 3 is "3" for "M" and "03" for "MM". Only
        // "yy" shortens a value, 2024 to "24".
        const std::string_view run = takeRun(format);
        if (const auto part = partLetters.find(run[0]); part != run.npos)
            text += fmt::format("{:0{}}", run == "yy" ? parts[part] % 100 : parts[part], run.size());
        else
            text += run;
    }
    return text;
}

std::optional<DateTime> DateTime::tryParse(std::string_view text, std::string_view format) {
    // A field that the format lacks keeps its value here, so "HH:mm" gives a time on 0001-01-01.
    std::array parts{1, 1, 1, 0, 0, 0};
    while (!format.empty()) {
        const std::string_view run = takeRun(format);
        std::string_view piece = text.substr(0, run.size());
        if (const auto part = partLetters.find(run[0]); part != run.npos) {
            // Takes digits up to the length of the run, but at least two: "M" accepts "3" and
            // "12", "MM" needs two digits and "yyyy" needs four.
            piece =
                text.substr(0, std::min(text.find_first_not_of("0123456789"), std::max<std::size_t>(run.size(), 2)));
            if (piece.size() < run.size())
                return std::nullopt;
            parts[part] = toNumber<int>(piece).value_or(-1) + (run == "yy" ? 2000 : 0);
        } else if (piece != run) {
            return std::nullopt;
        }
        text.remove_prefix(piece.size());
    }
    // Text left over is a failure. The validity check has to precede the constructor, which throws
    // for a bad date.
    if (!text.empty() || !std::apply(isValid, parts))
        return std::nullopt;
    return std::make_from_tuple<DateTime>(parts);
}

std::optional<DateTime> DateTimeHelper::tryParse(std::string_view text) {
    // A format must use up the whole text, so at most one of these fits and a shorter one cannot
    // hide the seconds.
    for (const std::string date : {"M/d/yyyy", "yyyy-M-d"})
        for (const char* time : {" H:m:s", "TH:m:s", " H:m", ""})
            if (const auto parsed = DateTime::tryParse(trimmed(text), date + time))
                return parsed;
    return std::nullopt;
}

DateTime DateTimeHelper::parse(std::string_view text) {
    const auto date = tryParse(text);
    if (!date)
        fail("\"{}\" is not a date", text);
    return *date;
}

} // namespace Zelnor
