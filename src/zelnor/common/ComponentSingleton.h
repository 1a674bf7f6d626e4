#pragma once

#include "engine/scene/Object.h"
#include "zelnor/common/Logx.h"

// Components that are reached through their class. A registration is weak: it reads as null once the component is
// destroyed. A subclass that overrides one of these hooks calls the base's first.
namespace Zelnor {

namespace Internal {

template <class T>
struct Registration {
    Ref<T> instance;
    bool isDestroyed = false;
};

// The first component created is the registered one, for as long as it lives.
template <class T>
class FirstInstance : public Component {
public:
    static bool isNullInstance() { return !registration().instance; }
    static bool isDestroyed() { return registration().isDestroyed; }

    void onDestroyed() override { registration().isDestroyed |= isRegistered(); }
    void onAppQuit() override { registration().isDestroyed = true; }

protected:
    static Registration<T>& registration() { return service<Registration<T>>(); }
    bool isRegistered() const { return registration().instance.get() == this; }
    void registerIfFirst() {
        if (isNullInstance())
            registration() = {static_cast<T*>(this)};
    }
};

} // namespace Internal

// A helper placed in one of the first scenes. A second component of T stays alive but unregistered.
template <class T>
class ComponentSingleton : public Internal::FirstInstance<T> {
public:
    static void describe(Fields<ComponentSingleton>& f) {
        f("m_isKeepAcrossScenes", &ComponentSingleton::m_isKeepAcrossScenes);
    }

    // Logs an error when there is none: ask isNullInstance() where that is expected.
    static Ref<T> instance() {
        const Ref<T> registered = ComponentSingleton::registration().instance;
        Logx::assertTrue(static_cast<bool>(registered), "m_instance is null");
        return registered;
    }
    template <class U>
    static Ref<U> getInstance() {
        return instance().template as<U>();
    }

    void onCreated() override {
        this->registerIfFirst();
        if (this->isRegistered() && m_isKeepAcrossScenes)
            this->object().keepAcrossScenes();
    }

protected:
    bool m_isKeepAcrossScenes = true;
};

// Always survives scene loads, and may be absent without complaint.
template <class T>
class ComponentSingletonNotNew : public Internal::FirstInstance<T> {
public:
    static Ref<T> instance() {
        if (!ComponentSingletonNotNew::isDestroyed())
            return ComponentSingletonNotNew::registration().instance;
        Logx::warn("Already singleton destroyed " + typeName(typeid(T)));
        return {};
    }

    void onCreated() override {
        this->registerIfFirst();
        this->object().keepAcrossScenes();
    }
};

// Lives with its scene; the one created last is the instance.
template <class T>
class TempInstance : public Component {
public:
    static Ref<T> instance() { return service<Internal::Registration<T>>().instance; }

    void onCreated() override { service<Internal::Registration<T>>().instance = static_cast<T*>(this); }
};

} // namespace Zelnor
