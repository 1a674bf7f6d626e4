#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Of UTF-8 text, in any script.
std::string toUpperCase(std::string_view text);

} // namespace Engine
