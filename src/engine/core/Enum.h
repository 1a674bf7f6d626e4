#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an enum class whose members' names are known at run time. Values are left out or are decimal literals:
//     NAMED_ENUM(eGrade, None, Normal, Mythic = 5);
// Inside a class use NESTED_ENUM. One whose values are sets of its members' bits is NAMED_FLAGS.
#define NAMED_ENUM(Name, ...) ENGINE_DECLARE_ENUM(inline, false, Name, __VA_ARGS__)
#define NESTED_ENUM(Name, ...) ENGINE_DECLARE_ENUM(friend, false, Name, __VA_ARGS__)
#define NAMED_FLAGS(Name, ...) ENGINE_DECLARE_ENUM(inline, true, Name, __VA_ARGS__)

#define ENGINE_DECLARE_ENUM(linkage, isFlags, Name, ...)                                                               \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] linkage ::Engine::EnumSource enumSource(Name) {                                                   \
        return {#Name, #__VA_ARGS__, isFlags};                                                                         \
    }                                                                                                                  \
    static_assert(true)

namespace Engine {

struct EnumSource {
    const char* name;
    const char* members;
    bool isFlags;
};

// The members of one named enum, in ascending order of value.
class EnumInfo {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumInfo(EnumSource source);

    std::string_view name() const { return m_name; }
    const std::vector<Member>& members() const { return m_members; }
    const Member* find(std::string_view name) const;
    const Member* find(int value) const;
    // Whether the value is a member's, or for flags a set of members' bits.
    bool holds(int value) const;
    // The member's name, or the number for a value that has none.
    std::string nameOf(int value) const;
    // The value of a member's name; throws with the choices when there is no such member.
    int parse(std::string_view name) const;

private:
    std::string_view m_name;
    std::vector<Member> m_members;
    bool m_isFlags = false;
    // For flags, the bits that some member has.
    int m_flagBits = 0;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    enumSource(e);
};

template <NamedEnum E>
const EnumInfo& enumInfo() {
    static const EnumInfo info(enumSource(E{}));
    return info;
}

template <class E>
constexpr int toInt(E value) requires std::is_enum_v<E> {
    return static_cast<int>(value);
}

template <NamedEnum E>
std::string enumName(E value) {
    return enumInfo<E>().nameOf(toInt(value));
}

template <NamedEnum E>
std::optional<E> enumFromName(std::string_view name) {
    const EnumInfo::Member* member = enumInfo<E>().find(name);
    return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> enumValues() {
    std::vector<E> values;
    for (const EnumInfo::Member& member : enumInfo<E>().members())
        values.push_back(static_cast<E>(member.value));
    return values;
}

} // namespace Engine

// Named enums format as their member's name.
template <Engine::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(Engine::enumName(value), context);
    }
};
