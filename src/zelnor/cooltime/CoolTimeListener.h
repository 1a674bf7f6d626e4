#pragma once

#include "zelnor/common/Delegate.h"
#include "zelnor/common/Disposable.h"
#include "zelnor/time/DateTime.h"

namespace Zelnor {

// The callbacks to add to, or remove from, the listener `id`. Any may be left out.
struct RegistCallback {
    std::int64_t id = 0;
    Delegate<std::int64_t> start;
    Delegate<std::int64_t> end;
    // The id, then the hours, minutes and seconds left.
    Delegate<std::int64_t, int, int, int> update;
};

// One cooldown, which runs by itself and reports its start, its end and, once a second, the time left.
class CoolTimeListener : public Disposable {
public:
    void Dispose() override;
    // Runs at once when `coolTime`, the moment of the end, is above 0.
    virtual void initialize(std::int64_t id, Ticks coolTime, int interval, bool isLoop);

    // For one interval, unless it is running.
    void start();
    // 0 stops it without reporting an end.
    void restart(Ticks coolTime);
    void stop();

    // The time left is reported only in cooldowns that start after an update callback was added.
    void regist(const RegistCallback& callback);
    void unregist(const RegistCallback& callback);

    Ticks coolTime() const { return m_coolTime; }
    int interval() const { return m_interval; }
    bool isLoop() const { return m_isLoop; }

private:
    void startCoolTimeRoutine(DateTime date);
    void stopCoolTimeRoutine();
    Routine coCoolTime(DateTime date, bool isReporting);
    void reportTimeLeft(double seconds) const;
    void reportEnd();

    std::vector<decltype(RegistCallback::update)> m_updateCallback;
    std::vector<Delegate<std::int64_t>> m_endCallback;
    std::vector<Delegate<std::int64_t>> m_startCallback;
    std::int64_t m_id = 0;
    Ticks m_coolTime = 0;
    int m_interval = 0;
    bool m_isLoop = false;
    RoutineHandle m_coCoolTime;
    // Tells that a callback has stopped or restarted the cooldown.
    unsigned m_stopCount = 0;
};

} // namespace Zelnor
