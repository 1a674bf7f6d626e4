#pragma once

#include "engine/scene/Ref.h"

#include <array>
#include <bit>
#include <functional>

namespace Zelnor {

using namespace Engine;

// A method of a component as a callback: {this, &Tower::onMessage}. Two that name the same method of the same component
// are equal, so a newly built one can unregister. It does nothing once the component is destroyed.
template <class... Parameters>
class Delegate {
public:
    Delegate() = default;
    template <class Owner, class Class>
    Delegate(Owner* owner, void (Class::*method)(Parameters...))
        : m_owner(owner->Referent::identity()), m_method(std::bit_cast<MethodBits>(method)),
          m_call(boundTo(owner, method)) {}

    explicit operator bool() const { return m_call != nullptr; }
    bool operator==(const Delegate& other) const { return m_owner == other.m_owner && m_method == other.m_method; }
    void operator()(Parameters... values) const { m_call(values...); }

private:
    using MethodBits = std::array<std::byte, sizeof(void (Referent::*)())>;

    Detail::Identity m_owner;
    MethodBits m_method{};
    std::function<void(Parameters...)> m_call;
};

} // namespace Zelnor
