/*
 * Gives the program's version as a text constant, known at compile time.
 */
#pragma once

#include <string_view>

namespace Zelnor::ZelnorVersion {

inline constexpr std::string_view version = "0.0.2";

} // namespace Zelnor::ZelnorVersion
