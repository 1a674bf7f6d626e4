/*
 * Gives access to the frame times and time scale of the Clock service, and builds the pause,
 * cooldowns and unit conversions. The pause count and the saved scale share one PauseState: pause
 * and resume do the counting, while setTimeScale and restoreTimeScale save the scale and put it
 * back. A cooldown is stored as the ticks of its end and compared with DateTime::now(). The
 * overloads for elapsed and remaining seconds rest on getSecondUntilNow(DateTime).
 */
#include "zelnor/time/TimeHelper.h"

#include "engine/core/Service.h"
#include "zelnor/common/Logx.h"
#include "zelnor/text/StringHelper.h"

#include <utility>

namespace Zelnor::TimeHelper {
namespace {

struct PauseState {
    // Empty means that there is nothing to restore; 0 could not say so, being the scale of a
    // pause.
    std::optional<float> oldTimeScale;
    int referenceCount = 0;
};

int notNegative(int value, std::string_view error) {
    Logx::assertTrue(value >= 0, error, value);
    return std::max(value, 0);
}

template <class Number>
Ticks coolTimeFrom(DateTime start, Number second) {
    Logx::assertTrue(second >= 0, "Invalid second {0}", second);
    return start.addSeconds(second).ticks();
}

} // namespace

float time() {
    return static_cast<float>(service<Clock>().time());
}

float deltaTime() {
    return service<Clock>().deltaTime();
}

float smoothDeltaTime() {
    return service<Clock>().smoothDeltaTime();
}

float unscaledDeltaTime() {
    return service<Clock>().unscaledDeltaTime();
}

float timeScale() {
    return service<Clock>().timeScale();
}

void writeTimeScale(float scale) {
    service<Clock>().setTimeScale(scale);
}

void setTimeScale(float scale) {
    // Only the first change saves: going from 1 to 0.5 and then to 0 still restores 1.
    if (auto& saved = service<PauseState>().oldTimeScale; !saved)
        saved = timeScale();
    writeTimeScale(scale);
}

void restoreTimeScale() {
    // The saved scale is cleared as it is read, so a second restore does nothing and the next
    // setTimeScale saves afresh.
    if (const auto saved = std::exchange(service<PauseState>().oldTimeScale, std::nullopt))
        writeTimeScale(*saved);
}

bool isPause() {
    return service<PauseState>().referenceCount > 0;
}

void pause(bool isForce) {
    PauseState& state = service<PauseState>();
    if (isForce)
        state = {};
    // Only the call that finds the count at 0 stops time. After two pauses, one resume leaves the
    // count at 1 and the scale at 0.
    if (state.referenceCount++ == 0)
        setTimeScale(0);
}

void resume(bool isForce) {
    if (isForce)
        return Dispose();
    int& count = service<PauseState>().referenceCount;
    // Without the floor, an extra resume would leave -1, and the next pause would not find 0 and
    // would not stop time.
    count = std::max(count - 1, 0);
    if (count == 0)
        restoreTimeScale();
}

void Dispose() {
    // Drops the saved scale too, so a later restoreTimeScale cannot undo the 1 written below.
    service<PauseState>() = {};
    writeTimeScale(1);
}

bool isCoolTime(Ticks tick) {
    return tick != 0 && isCoolTime(DateTime(tick));
}

bool isCoolTime(DateTime date) {
    // The end itself still counts as cooling.
    return DateTime::now() <= date;
}

bool isCoolTime(std::string_view date) {
    // A text that is not a date means no cooldown, and nothing is logged here.
    const auto parsed = DateTimeHelper::tryParse(date);
    return parsed && isCoolTime(*parsed);
}

Ticks getCoolTime(int second) {
    return coolTimeFrom(DateTime::now(), second);
}

Ticks getCoolTime(float second) {
    return coolTimeFrom(DateTime::now(), second);
}

Ticks getCoolTime(Ticks now, int second) {
    return coolTimeFrom(DateTime(now), second);
}

Ticks calcDailyCoolTime(int dailyResetTime) {
    const DateTime now = DateTime::now();
    const DateTime reset = now.date().addSeconds(dailyResetTime);
    // With 18000 (05:00), 04:00 gives today's reset and 06:00 tomorrow's. At exactly 05:00 the
    // result is the present moment.
    return reset.addDays(reset < now ? 1 : 0).ticks();
}

std::int64_t getSecondUntilNow(Ticks tick) {
    Logx::assertTrue(tick > 0, "Invalid tick {0}", tick);
    return getSecondUntilNow(DateTime(tick));
}

std::int64_t getSecondUntilNow(DateTime date) {
    return DateTime::now().secondsSince(date);
}

std::int64_t getSecondUntilNow(std::string_view date) {
    Logx::assertTrue(!date.empty(), "date is null or empty");
    const auto parsed = DateTimeHelper::tryParse(date);
    // The 0 for an unreadable date looks the same as a date less than a second away.
    return parsed ? getSecondUntilNow(*parsed) : 0;
}

std::int64_t getRemainSecond(Ticks tick) {
    return getRemainSecond(DateTime(tick));
}

std::int64_t getRemainSecond(DateTime date) {
    // Positive while the date lies ahead and negative afterwards. Fractions are cut, so half a
    // second left gives 0.
    return -getSecondUntilNow(date);
}

std::int64_t getRemainSecond(std::string_view date) {
    return -getSecondUntilNow(date);
}

int secondToMinute(int second) {
    return notNegative(second, "Invalid second {0}") / 60;
}

int minuteToHour(int minute) {
    return notNegative(minute, "Invalid minute {0}") / 60;
}

int secondToHour(int second) {
    return secondToMinute(second) / 60;
}

int hourToSecond(int hour) {
    return notNegative(hour, "Invalid hour {0}") * 3600;
}

void secondToTime(int totalSecond, int& h, int& m, int& s) {
    totalSecond = std::max(totalSecond, 0);
    // Hours are not wrapped at 24: 90000 seconds give 25, 0, 0. The overload with days turns that
    // into 1 day and 1 hour.
    h = totalSecond / 3600;
    m = totalSecond / 60 % 60;
    s = totalSecond % 60;
}

void secondToTime(int totalSecond, int& d, int& h, int& m, int& s) {
    secondToTime(totalSecond, h, m, s);
    d = h / 24;
    h %= 24;
}

std::string secondToTimeString(int totalSecond) {
    int h, m, s;
    secondToTime(totalSecond, h, m, s);
    return StringHelper::timeToStr(h, m, s);
}

} // namespace Zelnor::TimeHelper
