#pragma once

#include "engine/reflect/Fields.h"

#include <array>
#include <memory>

// Lets templates name a component. Put it in the component's .cpp, inside its namespace.
#define REGISTER_COMPONENT(T) [[maybe_unused]] static const bool isRegistered##T = ::Engine::registerComponent<T>()

namespace Engine {

class Component;

// The passes of a frame that call a hook on every live component that overrides it.
enum class Pass { FixedStep, Frame, Animate, LateFrame };
inline constexpr std::size_t passCount = 4;

// What the engine knows of one component class.
struct ComponentType {
    const RecordType& (*fieldList)();
    std::unique_ptr<Component> (*create)();
    std::array<bool, passCount> isInPass;
};

namespace Detail {

template <class T>
std::unique_ptr<Component> createComponent() {
    return std::make_unique<T>();
}

template <class Hook>
concept InheritedHook = std::is_same_v<Hook, void (Component::*)()>;

// An override has another type than Component's own hook, or is not public. Either way the test below fails.
#define ENGINE_OVERRIDES(hook)                                                                                         \
    !requires {                                                                                                        \
        { &T::hook } -> InheritedHook;                                                                                 \
    }
template <class T>
inline constexpr ComponentType componentTypeOf{recordType<T>,
                                               createComponent<T>,
                                               {ENGINE_OVERRIDES(onFixedStep), ENGINE_OVERRIDES(onFrame),
                                                ENGINE_OVERRIDES(onAnimate), ENGINE_OVERRIDES(onLateFrame)}};
#undef ENGINE_OVERRIDES

bool registerComponent(const std::type_info& name, const ComponentType& type);

} // namespace Detail

template <class T>
bool registerComponent() {
    return Detail::registerComponent(typeid(T), Detail::componentTypeOf<T>);
}

const ComponentType* findComponentType(std::string_view name);

} // namespace Engine
