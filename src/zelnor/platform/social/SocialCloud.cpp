/*
 * Holds what the cloud saves have in common: the choice of implementation, the file name and keys,
 * the check before a call and the text of the save time.
 */
#include "zelnor/platform/social/SocialCloud.h"

#include "zelnor/platform/social/GoogleCloud.h"
#include "zelnor/system/SystemHelper.h"

namespace Zelnor {

std::shared_ptr<SocialCloud> SocialCloud::create() {
    return std::make_shared<GoogleCloud>();
}

void SocialCloud::initialize(const std::string& filename, const Crypto& crypto) {
    m_filename = filename;
    m_crypto = crypto;
}

// The connection is checked first, so a player who is both offline and signed out gets
// INTERNET_REACHABLE, not NOT_LOGIN.
SocialCloud::eResult SocialCloud::isValid() const {
    if (!SystemHelper::isInternetReachable())
        return eResult::INTERNET_REACHABLE;
    return isLoggedIn() ? eResult::SUCCESS : eResult::NOT_LOGIN;
}

std::string SocialCloud::getNowSavedTimeString() {
    // The names are written out to stay English whatever the game's language. Months count from 1,
    // so December, 12, takes index 11.
    constexpr std::array months{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const DateTime now = DateTime::now();
    return months[now.month() - 1] + now.toString(" dd, yyyy(H:mm:ss)");
}

} // namespace Zelnor
