/*
 * Keeps the listeners by id and passes each call on to the one it names. The calls by id go
 * through findListener, which asserts that the id exists and gives null when it does not, so the
 * callers test the result and then do nothing. The time values are read from the listener at each
 * call and are not kept here.
 */
#include "zelnor/cooltime/CoolTimeHelper.h"

#include "zelnor/time/TimeHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(CoolTimeHelper);

Ref<CoolTimeListener> CoolTimeHelper::findListener(std::int64_t id) const {
    Logx::assertTrue(existListener(id), "failed find cooltime listener id {0}", id);
    return existListener(id) ? m_listeners.at(id) : nullptr;
}

void CoolTimeHelper::delListener(std::int64_t id) {
    // Destroyed while still in the map, so the id can be found until the erase below.
    Disposable::destroy(findListener(id));
    m_listeners.erase(id);
}

void CoolTimeHelper::clear() {
    // The map is emptied before the first listener is destroyed, so a lookup made meanwhile finds
    // none of them.
    for (const auto& [id, listener] : std::exchange(m_listeners, {}))
        Disposable::destroy(listener);
}

void CoolTimeHelper::startAll() const {
    // A copy, as a start callback may add or delete listeners.
    for (const auto& [id, listener] : OrderedMap(m_listeners))
        if (existListener(id))
            listener->start();
}

void CoolTimeHelper::start(std::int64_t id) const {
    if (const auto listener = findListener(id))
        listener->start();
}

void CoolTimeHelper::restart(std::int64_t id, Ticks coolTime) const {
    if (const auto listener = findListener(id))
        listener->restart(coolTime);
}

void CoolTimeHelper::stop(std::int64_t id) const {
    if (const auto listener = findListener(id))
        listener->stop();
}

void CoolTimeHelper::regist(const RegistCallback& callback) const {
    if (const auto listener = findListener(callback.id))
        listener->regist(callback);
}

void CoolTimeHelper::unregist(const RegistCallback& callback) const {
    if (const auto listener = findListener(callback.id))
        listener->unregist(callback);
}

Ticks CoolTimeHelper::getCoolTime(std::int64_t id) const {
    const auto listener = findListener(id);
    // An id without a listener gives 0, the same as a cooldown that has ended.
    return listener ? listener->coolTime() : 0;
}

bool CoolTimeHelper::isCoolTime(std::int64_t id) const {
    return TimeHelper::isCoolTime(getCoolTime(id));
}

} // namespace Zelnor
