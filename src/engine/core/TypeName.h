#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// A class's name without its namespaces: typeName(typeid(*this)) gives "UIMsgBox".
std::string typeName(const std::type_info& type);

} // namespace Engine
