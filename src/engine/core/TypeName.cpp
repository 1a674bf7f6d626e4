/*
 * Demangles a type's name and strips the scopes before it.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string typeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; it gives null on failure.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first '<' spares scopes inside template arguments: "A::B<C::D>"
    // gives "B<C::D>".
    const auto lastScope = name.rfind("::", name.find('<'));
    return lastScope == name.npos ? name : name.substr(lastScope + 2);
}

} // namespace Engine
