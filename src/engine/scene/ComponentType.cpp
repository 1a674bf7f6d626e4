/*
 * Keeps the table from class name to ComponentType that registerComponent() fills and
 * findComponentType() reads.
 */
#include "engine/scene/ComponentType.h"

#include <map>

namespace Engine {
namespace {

auto& registry() {
    // Built on first use, because registrations run during static initialisation, whose order
    // across source files is not fixed.
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}

} // namespace

bool Detail::registerComponent(const std::type_info& name, const ComponentType& type) {
    if (!registry().emplace(typeName(name), &type).second)
        fail("two components are named {}", typeName(name));
    return true;
}

const ComponentType* findComponentType(std::string_view name) {
    const auto found = registry().find(name);
    return found == registry().end() ? nullptr : found->second;
}

} // namespace Engine
