/*
 * Makes ids from the UTC clock and random text ids by a partial shuffle of 62 symbols.
 */
#include "zelnor/common/UUID.h"

#include "engine/core/Random.h"
#include "zelnor/time/DateTime.h"

namespace Zelnor {

void UUID::describe(Fields<UUID>& f) {
    f("m_id", &UUID::m_id);
}

std::int64_t UUID::makeByTime() {
    return DateTime::utcNow().unixMilliseconds();
}

std::string UUID::generateString() {
    constexpr int length = 12;
    std::string symbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Place i swaps with itself or a later place, so no symbol already placed is drawn again.
    for (int i = 0; i < length; ++i)
        std::swap(symbols[i], symbols[service<Random>().range(i, static_cast<int>(symbols.size()))]);
    return symbols.substr(0, length);
}

} // namespace Zelnor
