#pragma once

#include "engine/core/Clock.h"

#include <compare>
#include <string>
#include <string_view>

namespace Zelnor {
using namespace Engine;

// A moment of the Gregorian calendar without a time zone; by default the earliest, 0001-01-01.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(Ticks ticks) : m_ticks(ticks) {}
    // Throws when there is no such date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static bool isValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime now();
    static DateTime utcNow();
    static DateTime today() { return now().date(); }
    static DateTime fromUnixMilliseconds(std::int64_t milliseconds);

    Ticks ticks() const { return m_ticks; }
    std::int64_t unixMilliseconds() const;
    // Midnight of the same day.
    DateTime date() const { return DateTime(m_ticks - m_ticks % ticksPerDay); }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return secondOfDay() / 3600; }
    int minute() const { return secondOfDay() / 60 % 60; }
    int second() const { return secondOfDay() % 60; }
    // Sunday is 0.
    int dayOfWeek() const { return static_cast<int>((m_ticks / ticksPerDay + 1) % 7); }
    // By ISO 8601: weeks run from Monday to Sunday and are numbered in the year of their Thursday.
    int weekOfYear() const;

    DateTime addSeconds(double seconds) const;
    DateTime addDays(int days) const { return DateTime(m_ticks + days * ticksPerDay); }
    // A day that the new month lacks becomes its last.
    DateTime addMonths(int months) const;
    // Reading this as UTC, and as local time.
    DateTime toLocalTime() const;
    DateTime toUniversalTime() const;

    // Whole seconds, truncated toward zero; negative when `other` is later.
    std::int64_t secondsSince(DateTime other) const { return (m_ticks - other.m_ticks) / ticksPerSecond; }
    // The comparison that the compiler writes tests a result against 0, which clang-tidy 14 takes for a null pointer.
    auto operator<=>(const DateTime&) const = default; // NOLINT(modernize-use-nullptr)

    // A format is made of yyyy, yy, MM, dd, HH, mm and ss; one letter means no padding. By default "MM/dd/yyyy
    // HH:mm:ss".
    std::string toString(std::string_view format = {}) const;
    static std::optional<DateTime> tryParse(std::string_view text, std::string_view format);

private:
    int secondOfDay() const { return static_cast<int>(m_ticks % ticksPerDay / ticksPerSecond); }

    Ticks m_ticks = 0;
};

// Date texts, the same in every locale.
namespace DateTimeHelper {

// Month/day/year or year-month-day, with or without a time.
std::optional<DateTime> tryParse(std::string_view text);
// Throws for a text that is not a date.
DateTime parse(std::string_view text);

inline std::optional<DateTime> tryParseExact(std::string_view text, std::string_view format) {
    return DateTime::tryParse(text, format);
}

// No text is the earliest date.
inline DateTime toDateTime(std::string_view text) {
    return text.empty() ? DateTime() : parse(text);
}

inline std::string toString(DateTime date, std::string_view format = {}) {
    return date.toString(format);
}

} // namespace DateTimeHelper
} // namespace Zelnor
