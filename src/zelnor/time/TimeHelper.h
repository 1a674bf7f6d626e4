#pragma once

#include "zelnor/time/DateTime.h"

// Frame times, the pause, cooldowns and time units.
namespace Zelnor::TimeHelper {

float time();
float deltaTime();
float smoothDeltaTime();
float unscaledDeltaTime();
constexpr float fixedDeltaTime() {
    return Clock::fixedDeltaTime;
}

float timeScale();
// For the playback speed: saves nothing and leaves the pause count alone.
void writeTimeScale(float scale);
// Saves the current scale for restoreTimeScale, unless one is saved already.
void setTimeScale(float scale);
void restoreTimeScale();

// Pauses nest: the first stops time and the last resume restores its scale. Forcing forgets the earlier ones.
bool isPause();
void pause(bool isForce = false);
void resume(bool isForce = false);
// Unpaused at scale 1.
void Dispose();

// A cooldown is the local time of its end; tick 0 means that none runs.
bool isCoolTime(Ticks tick);
bool isCoolTime(DateTime date);
bool isCoolTime(std::string_view date);
Ticks getCoolTime(int second);
Ticks getCoolTime(float second);
Ticks getCoolTime(Ticks now, int second);
// The next time that it is `dailyResetTime` seconds past midnight.
Ticks calcDailyCoolTime(int dailyResetTime);
std::int64_t getSecondUntilNow(Ticks tick);
std::int64_t getSecondUntilNow(DateTime date);
std::int64_t getSecondUntilNow(std::string_view date);
std::int64_t getRemainSecond(Ticks tick);
std::int64_t getRemainSecond(DateTime date);
std::int64_t getRemainSecond(std::string_view date);

int secondToMinute(int second);
int minuteToHour(int minute);
int secondToHour(int second);
int hourToSecond(int hour);
constexpr int dayHourToMinute(int day, int hour) {
    return day * 1440 + hour * 60;
}
constexpr int timeToSecond(int h, int m, int s) {
    return h * 3600 + m * 60 + s;
}
// All 0 for a negative total.
void secondToTime(int totalSecond, int& h, int& m, int& s);
void secondToTime(int totalSecond, int& d, int& h, int& m, int& s);
std::string secondToTimeString(int totalSecond);

} // namespace Zelnor::TimeHelper
