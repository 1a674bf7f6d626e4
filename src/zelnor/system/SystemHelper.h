#pragma once

#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "zelnor/common/Logx.h"

#include <algorithm>

namespace Zelnor::SystemHelper {

// The pieces between delimiters, empty ones included. The next piece starts one character after the start of a match,
// however long the delimiter. Of several delimiters, the first that occurs anywhere in the rest is taken.
std::vector<std::string> fsplit(std::string_view src, char delim);
std::vector<std::string> fsplit(std::string_view src, std::string_view delim);
std::vector<std::string> fsplit(std::string_view src, std::initializer_list<std::string_view> delims);

// A random GUID in its 36-character form.
std::string getNewUuid();
// A random code of 4 to 12 letters and digits.
std::string getNewUuid2(int length, bool isUpper);
std::string listToString(const std::vector<int>& list);
bool isValidEmail(std::string_view email);

template <class Flags, class Flag>
constexpr bool isHasFlag(Flags flags, Flag value) {
    return (static_cast<int>(value) & ~static_cast<int>(flags)) == 0;
}

template <class List, class T>
bool exist(const List& list, const T& value) {
    if (std::empty(list))
        Logx::warn("list is null or empty");
    return std::ranges::find(list, value) != std::end(list);
}

// These three go in ascending order of value.
template <NamedEnum E>
std::vector<E> getEnumValues() {
    return enumValues<E>();
}

template <NamedEnum E, class Callback>
void forEachEnum(Callback callback) {
    std::ranges::for_each(enumValues<E>(), callback);
}

template <NamedEnum E>
std::vector<std::string> getEnumStrings() {
    std::vector<std::string> names;
    for (const EnumInfo::Member& member : enumInfo<E>().members())
        names.emplace_back(member.name);
    return names;
}

template <class List>
void shuffle(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i)
        std::swap(list[i], list[service<Random>().range(0, count)]);
}

bool isInternetReachable();
void openUrl(const std::string& url);
void openMarket(const std::string& packageName);
void sendExceptionMail(std::string_view body, std::string_view mailAddress, std::string_view data);
void sendHelpMail(std::string_view mailAddress, std::string_view data);

} // namespace Zelnor::SystemHelper

namespace Zelnor::Mail {

// Opens a draft in the player's mail program.
void send(std::string_view mailto, std::string_view subject, std::string_view body, std::string_view bodyData);
std::string escapeUrl(std::string_view url);

} // namespace Zelnor::Mail
