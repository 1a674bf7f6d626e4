#pragma once

#include "zelnor/platform/social/SocialMedia.h"
#include "zelnor/system/Crypto.h"
#include "zelnor/time/DateTime.h"

namespace Zelnor {

// Saves the player's whole state as one saved game, and loads it back. The base has nowhere to save.
class SocialCloud {
public:
    NESTED_ENUM(eResult, SUCCESS, INTERNET_REACHABLE, NOT_LOGIN, FAIL);
    using Callback = std::function<void(eResult)>;
    using TimeCallback = std::function<void(const std::optional<std::string>& savedTime)>;

    virtual ~SocialCloud() = default;
    // It lives on until its calls are answered.
    static std::shared_ptr<SocialCloud> create();

    virtual void initialize(const std::string& filename, const Crypto& crypto);
    virtual bool isLoggedIn() const { return false; }
    virtual void login(bool /*isDownloadProfile*/, LoginCallback callback) { callback(true, {}); }
    virtual void save(Callback callback, bool /*prettyPrint*/) { callback(eResult::FAIL); }
    // On SUCCESS the caller restarts the game; otherwise nothing has changed.
    virtual void load(Callback callback) { callback(eResult::FAIL); }
    // "" when nothing has been saved, and no text when that cannot be known.
    virtual void getSavedDataTime(TimeCallback callback) { callback(""); }

    eResult isValid() const;
    // The local time stands for it, so that of two conflicting saves the later wins.
    static Ticks getPlayedTime() { return DateTime::now().ticks(); }
    // "Dec 18, 2026(9:54:26)".
    static std::string getNowSavedTimeString();

protected:
    std::string m_filename;
    Crypto m_crypto;
};

} // namespace Zelnor
