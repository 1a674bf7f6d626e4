#pragma once

#include "zelnor/common/ComponentSingleton.h"
#include "zelnor/cooltime/CoolTimeListener.h"

namespace Zelnor {

// The cooldowns of the run, by id. An id that has no listener is an error, and then nothing happens.
class CoolTimeHelper : public ComponentSingleton<CoolTimeHelper> {
public:
    virtual void initialize() { clear(); }

    // A listener that has this id already is returned as it is.
    template <class T = CoolTimeListener>
    Ref<T> addListener(std::int64_t id, Ticks coolTime, int interval, bool isLoop) {
        Logx::assertTrue(id > 0, "Invalid cooltime listener id {0}", id);
        if (existListener(id))
            return findListener(id).as<T>();
        const Ref<T> listener = Object::create(typeName(typeid(T)) + std::to_string(id), object())->add<T>();
        listener->initialize(id, coolTime, interval, isLoop);
        m_listeners.insert(id, listener);
        return listener;
    }
    Ref<CoolTimeListener> findListener(std::int64_t id) const;
    bool existListener(std::int64_t id) const { return m_listeners.contains(id); }
    void delListener(std::int64_t id);
    void clear();

    void start(std::int64_t id) const;
    void startAll() const;
    void restart(std::int64_t id, Ticks coolTime) const;
    void stop(std::int64_t id) const;
    void regist(const RegistCallback& callback) const;
    void unregist(const RegistCallback& callback) const;

    Ticks getCoolTime(std::int64_t id) const;
    bool isCoolTime(std::int64_t id) const;

private:
    OrderedMap<std::int64_t, Ref<CoolTimeListener>> m_listeners;
};

} // namespace Zelnor
