#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

// What the player must be told before the game has any UI. The engine knows only the English; `code` names the text
// in the game's own table, and `values` fill its {0}, {1} and so on, so that the game can say it in the player's
// language.
struct Notice {
    std::string code;
    std::vector<std::string> values;
    std::string english;
};

// A failure to start that the player can put right.
class NoticeError : public std::runtime_error {
public:
    explicit NoticeError(Notice notice) : runtime_error(notice.english), m_notice(std::move(notice)) {}

    const Notice& notice() const { return m_notice; }

private:
    Notice m_notice;
};

} // namespace Engine
