#pragma once

#include "engine/platform/services/SavedGames.h"
#include "zelnor/platform/social/SocialCloud.h"

namespace Zelnor {

// The cloud save on the device's saved games. One save or load at a time: a second call replaces the callback.
class GoogleCloud : public SocialCloud, public std::enable_shared_from_this<GoogleCloud> {
public:
    bool isLoggedIn() const override;
    void login(bool isDownloadProfile, LoginCallback callback) override;
    // The saved game is always compact.
    void save(Callback callback, bool prettyPrint) override;
    void load(Callback callback) override;
    void getSavedDataTime(TimeCallback callback) override;

private:
    void open(Callback callback, std::string_view traceFormat, void (GoogleCloud::*next)(const SavedGame&));
    void saveGame(const SavedGame& game);
    void loadGame(const SavedGame& game);
    void finish(bool isSuccess) const;

    Callback m_callback;
};

} // namespace Zelnor
