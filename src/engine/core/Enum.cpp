/*
 * Builds a table of names and values from the text of an enum's declaration and answers lookups by
 * scanning it. Member names are views, not copies; the header's macros pass string literals, which
 * last for the whole run.
 */
#include "engine/core/Enum.h"

#include "engine/core/Error.h"
#include "engine/core/Text.h"

#include <algorithm>

namespace Engine {

EnumInfo::EnumInfo(EnumSource source) : m_name(source.name), m_isFlags(source.isFlags) {
    int next = 0;
    for (const std::string_view declaration : split(source.members, ',')) {
        const auto sides = split(declaration, '=');
        if (trimmed(sides[0]).empty())
            continue;
        // A member without a value follows its predecessor, as in the language: "None, Normal,
        // Mythic = 5" gives 0, 1 and 5.
        const auto value = sides.size() == 1 ? next : toNumber<int>(trimmed(sides[1]));
        if (!value)
            fail("{}: \"{}\" needs a decimal literal as its value", m_name, declaration);
        m_members.push_back({trimmed(sides[0]), *value});
        next = *value + 1;
    }
    // Stable, so of members that share a value the first declared stays first, and that is the one
    // find(int) returns.
    std::ranges::stable_sort(m_members, {}, &Member::value);
    for (const Member& member : m_members)
        m_flagBits |= member.value;
    if (m_isFlags && m_flagBits < 0)
        fail("{}: a flag is below 0", m_name);
}

const EnumInfo::Member* EnumInfo::find(std::string_view name) const {
    const auto found = std::ranges::find(m_members, name, &Member::name);
    return found == m_members.end() ? nullptr : &*found;
}

const EnumInfo::Member* EnumInfo::find(int value) const {
    const auto found = std::ranges::find(m_members, value, &Member::value);
    return found == m_members.end() ? nullptr : &*found;
}

bool EnumInfo::holds(int value) const {
    if (!m_isFlags)
        return find(value) != nullptr;
    // With flags 1 and 4, 5 is held and 2 is not. Zero, the empty set, passes even without a
    // member for it.
    return value >= 0 && (value & ~m_flagBits) == 0;
}

std::string EnumInfo::nameOf(int value) const {
    const Member* member = find(value);
    return member ? std::string(member->name) : std::to_string(value);
}

int EnumInfo::parse(std::string_view name) const {
    if (const Member* member = find(name))
        return member->value;
    std::vector<std::string_view> names;
    for (const Member& member : m_members)
        names.push_back(member.name);
    fail("\"{}\" is not a {} ({})", name, m_name, fmt::join(names, ", "));
}

} // namespace Engine
