#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace Zelnor {
using namespace Engine;

// A number in a format: "" (as it is), "N0" (grouped), "F2", "D3", or a pattern such as "00", "0.##", "#,###" or
// "+#;-#;0" (positive;negative;zero). `number` is its plain decimal text. Halves round away from zero.
std::string formatNumber(std::string_view number, std::string_view pattern);

namespace Internal {
std::string textOf(std::int64_t value, std::string_view pattern);
std::string textOf(std::uint64_t value, std::string_view pattern);
std::string textOf(float value, std::string_view pattern);
std::string textOf(double value, std::string_view pattern);
std::string textOf(Vec2 value, std::string_view pattern);
std::string textOf(Vec3 value, std::string_view pattern);
} // namespace Internal

// The text of a number, a text, an enum, a vector or anything with a toString.
template <class T>
std::string toText(const T& value, std::string_view pattern = {}) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string(std::string_view(value));
    else if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_same_v<T, char>)
        return std::string(1, value);
    else if constexpr (NamedEnum<T>)
        return enumName(value);
    else if constexpr (std::is_unsigned_v<T>)
        return Internal::textOf(static_cast<std::uint64_t>(value), pattern);
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return Internal::textOf(static_cast<std::int64_t>(value), pattern);
    else if constexpr (requires { value.toString(pattern); })
        return value.toString(pattern);
    else if constexpr (requires { value.toString(); })
        return value.toString();
    else
        return Internal::textOf(value, pattern);
}

// A view of one argument, turned into text only when a placeholder asks for it.
class FormatArg {
public:
    template <class T>
    FormatArg(const T& value) : m_value(&value), m_toText(&write<T>) {}

    std::string text(std::string_view pattern) const { return m_toText(m_value, pattern); }

private:
    template <class T>
    static std::string write(const void* value, std::string_view pattern) {
        return toText(*static_cast<const T*>(value), pattern);
    }

    const void* m_value;
    std::string (*m_toText)(const void*, std::string_view);
};

using FormatArgs = std::initializer_list<FormatArg>;

std::string formatArgs(std::string_view format, FormatArgs args);

// Fills "{0}" and "{1:0.00}"; "{{" and "}}" are braces. Formats come from translators, so a placeholder that is
// malformed or has no argument stays as it is written.
template <class... Values>
std::string formatText(std::string_view format, const Values&... values) {
    return formatArgs(format, {FormatArg(values)...});
}

} // namespace Zelnor
