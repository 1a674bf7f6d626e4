/*
 * Runs a cooldown as a coroutine that waits for the moment of its end, reports it, and then
 * finishes or goes round again. initialize and start both lead to restart, which stops the old
 * routine before it begins a new one. Callbacks may call back into the listener at any report, so
 * m_stopCount, raised by every stop, is compared before and after them to learn whether the
 * routine at hand is still the current one.
 */
#include "zelnor/cooltime/CoolTimeListener.h"

#include "zelnor/routine/CoroutineHelper.h"
#include "zelnor/time/TimeHelper.h"
#include "zelnor/value/MathHelper.h"

namespace Zelnor {

namespace {

template <class Callback>
void addTo(std::vector<Callback>& callbacks, const Callback& callback) {
    // Callbacks left out of a RegistCallback are dropped here, so the lists hold only ones that
    // can be called.
    if (callback)
        callbacks.push_back(callback);
}

template <class Callback>
void removeLast(std::vector<Callback>& callbacks, const Callback& callback) {
    // A reverse iterator's base lies one place after its element, hence the step by next. Removing
    // a from [a, b, a] erases the last a and leaves [a, b].
    if (const auto found = std::find(callbacks.rbegin(), callbacks.rend(), callback); found != callbacks.rend())
        callbacks.erase(std::next(found).base());
}

// Takes a copy, as a callback may change the list.
template <class Callback, class... Values>
void callAll(std::vector<Callback> callbacks, Values... values) {
    for (const Callback& callback : callbacks)
        callback(values...);
}

} // namespace

void CoolTimeListener::Dispose() {
    Disposable::Dispose();
    stopCoolTimeRoutine();
}

void CoolTimeListener::initialize(std::int64_t id, Ticks coolTime, int interval, bool isLoop) {
    m_id = id;
    m_interval = interval;
    m_isLoop = isLoop;
    restart(coolTime);
}

void CoolTimeListener::start() {
    if (!TimeHelper::isCoolTime(m_coolTime))
        restart(DateTime::now().addSeconds(m_interval).ticks());
}

void CoolTimeListener::restart(Ticks coolTime) {
    // Set before the start callbacks run, so that they already read the new end.
    m_coolTime = coolTime;
    stopCoolTimeRoutine();
    if (coolTime > 0)
        startCoolTimeRoutine(DateTime(coolTime));
}

void CoolTimeListener::stop() {
    stopCoolTimeRoutine();
    // The end is reported even when no cooldown was running.
    reportEnd();
}

void CoolTimeListener::regist(const RegistCallback& callback) {
    addTo(m_startCallback, callback.start);
    addTo(m_endCallback, callback.end);
    addTo(m_updateCallback, callback.update);
}

void CoolTimeListener::unregist(const RegistCallback& callback) {
    removeLast(m_startCallback, callback.start);
    removeLast(m_endCallback, callback.end);
    removeLast(m_updateCallback, callback.update);
}

void CoolTimeListener::startCoolTimeRoutine(DateTime date) {
    // A start callback may restart the cooldown, which then has a routine of its own. The changed
    // count makes this older start give up, so that two never run side by side.
    const unsigned stopCount = m_stopCount;
    callAll(m_startCallback, m_id);
    if (stopCount != m_stopCount)
        return;
    const RoutineHandle started = startRoutine(coCoolTime(date, !m_updateCallback.empty()));
    // If the cooldown was stopped or restarted before startRoutine returned, m_coCoolTime may
    // belong to a newer routine. The handle is then stopped instead of stored over it.
    if (stopCount == m_stopCount)
        m_coCoolTime = started;
    else
        started.stop();
}

void CoolTimeListener::stopCoolTimeRoutine() {
    ++m_stopCount;
    std::exchange(m_coCoolTime, {}).stop();
}

Routine CoolTimeListener::coCoolTime(DateTime date, bool isReporting) {
    const unsigned stopCount = m_stopCount;
    // Drops the call that marks the end, as the loop reports the end itself.
    const auto report = [this](bool isEnded, double seconds) {
        if (!isEnded)
            reportTimeLeft(seconds);
    };
    while (true) {
        if (isReporting)
            co_await CoroutineHelper::coUpdateCoolTime(date, true, report);
        else
            co_await waitSeconds(static_cast<float>(date.ticks() - DateTime::now().ticks()) / ticksPerSecond);
        reportEnd();
        // An end callback that stopped or restarted the cooldown has changed the count. Going on
        // would overwrite its m_coolTime.
        if (!m_isLoop || stopCount != m_stopCount)
            co_return;
        // Counts from now and not from the old end, so a delay is not caught up: with an interval
        // of 10, an end reported at 100.2 leads to 110.2. A new round calls no start callbacks and
        // keeps isReporting as it was.
        date = DateTime::now().addSeconds(m_interval);
        m_coolTime = date.ticks();
        // A countdown of no length would never let the frame end.
        if (isReporting && m_interval <= 0)
            co_await nextFrame();
    }
}

void CoolTimeListener::reportTimeLeft(double seconds) const {
    int h = 0, m = 0, s = 0;
    TimeHelper::secondToTime(MathHelper::truncateToInt(seconds), h, m, s);
    callAll(m_updateCallback, m_id, h, m, s);
}

void CoolTimeListener::reportEnd() {
    // Cleared before the callbacks, so that a restart made by one of them keeps its new end.
    m_coolTime = 0;
    if (!m_endCallback.empty())
        Logx::trace("CoolTime end, id {0}", m_id);
    callAll(m_endCallback, m_id);
}

} // namespace Zelnor
