#pragma once

#include "engine/scene/Object.h"

namespace Zelnor {

using namespace Engine;

// A small pool of one component's own, outside the registry. A subclass says how to make a T.
template <class T>
class LocalPoolHelper : public Component {
public:
    void push(Ref<T> instance) {
        instance->object().setParent(object());
        instance->object().setActive(false);
        m_pools.push_back(instance);
    }
    Ref<T> pop(Ref<Object> parent) { return isEmpty() ? createPool(parent) : popPool(parent); }
    bool isEmpty() const { return m_pools.empty(); }
    // Forgets the idle instances without destroying them.
    void clear() { m_pools.clear(); }

protected:
    virtual Ref<T> createPool(Ref<Object> /*parent*/) { return {}; }
    virtual Ref<T> popPool(Ref<Object> /*parent*/) {
        const Ref<T> instance = m_pools.back();
        m_pools.pop_back();
        instance->object().setActive(true);
        return instance;
    }

private:
    std::vector<Ref<T>> m_pools;
};

} // namespace Zelnor
