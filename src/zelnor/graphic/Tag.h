#pragma once

#include <string_view>

// The tags by which the UI finds objects of a scene.
namespace Zelnor::Tag {

inline constexpr std::string_view MainCanvas = "MainCanvas";
inline constexpr std::string_view MsgBoxCanvas = "MsgBoxCanvas";
inline constexpr std::string_view UICamera = "UICamera";
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view SafeArea = "SafeArea";

} // namespace Zelnor::Tag
