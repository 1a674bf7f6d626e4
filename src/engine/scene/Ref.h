#pragma once

#include "engine/core/BlockPool.h"
#include "engine/core/NoCopy.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Engine {

namespace Detail {

// A referent's slot in a table of generations. Destroying it moves the generation on, which voids every Ref at once.
struct Identity {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool isAlive() const;
    bool operator==(const Identity&) const = default;
};

extern const std::uint32_t* generations;

inline bool Identity::isAlive() const {
    return generations[slot] == generation;
}

[[noreturn]] void throwNullRef(const std::type_info& ref);

} // namespace Detail

// The base of what a Ref can point at. Scene objects and components are made from the pool.
class Referent : public Pooled, NoCopy {
public:
    Referent();
    virtual ~Referent();

    Detail::Identity identity() const { return m_identity; }

private:
    Detail::Identity m_identity;
};

// A weak reference to a scene object or component. It reads as null once the target is destroyed, and dereferencing
// it then throws. Cheap to copy.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target)
        : m_target(target), m_identity(target ? target->Referent::identity() : Detail::Identity{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : m_target(other.get()), m_identity(other.m_identity) {}

    T* get() const { return m_identity.isAlive() ? m_target : nullptr; }
    // Starts fetching what get() will read, for a loop over many that lie all over memory. Fetching a destroyed
    // target is harmless.
    void prefetch() const {
        __builtin_prefetch(&Detail::generations[m_identity.slot]);
        __builtin_prefetch(m_target);
    }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = get();
        if (!target) [[unlikely]]
            Detail::throwNullRef(typeid(Ref));
        return target;
    }

    // The target as a U, or null when it is not one. U may be an interface.
    template <class U>
    Ref<U> as() const {
        Ref<U> cast;
        cast.m_target = dynamic_cast<U*>(get());
        cast.m_identity = m_identity;
        return cast;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    template <class>
    friend class Ref;

    T* m_target = nullptr;
    Detail::Identity m_identity;
};

template <class T>
Ref(T*) -> Ref<T>;

// Wraps a callback so that it does nothing once `owner` is destroyed: boundTo(this, [this] { ... }).
template <class Owner, class Callback>
auto boundTo(Owner* owner, Callback callback) {
    return [identity = owner->Referent::identity(), owner, callback](auto&&... args) {
        if (!identity.isAlive())
            return;
        if constexpr (std::is_member_function_pointer_v<Callback>)
            (owner->*callback)(static_cast<decltype(args)>(args)...);
        else
            callback(static_cast<decltype(args)>(args)...);
    };
}

} // namespace Engine
