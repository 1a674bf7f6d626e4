#pragma once

#include "engine/scene/Object.h"
#include "zelnor/platform/social/SocialUser.h"

namespace Zelnor {

NAMED_ENUM(eSocialMedia, Editor, Google, Apple, Guest);

using LoginCallback = std::function<void(bool isSuccess, const std::string& error)>;

// One way of signing in. The base signs nobody in, and never calls back.
class SocialMedia : public Component {
public:
    virtual bool isLoggedIn() const { return false; }
    virtual void initialize() {}
    virtual void login(bool /*isDownloadProfile*/, LoginCallback) {}
    virtual void logout() {}
    virtual std::string getProfileUrl() const { return {}; }
    virtual void showLeaderboardUI() {}
    virtual void showAchievementsUI() {}
    virtual void setAchievement(const std::string& /*achievementId*/, double /*progress*/, std::function<void(bool)>) {}
    virtual void setLeaderboard(std::int64_t /*score*/, const std::string& /*board*/, std::function<void(bool)>) {}

    // Null until a sign-in has succeeded.
    std::shared_ptr<const SocialUser> user() const { return m_user; }

protected:
    std::shared_ptr<SocialUser> m_user;
};

// Signs in to the device's own account.
class SocialPlatformMedia : public SocialMedia {
public:
    bool isLoggedIn() const override;
    // With a download, the callback comes before there is a user.
    void login(bool isDownloadProfile, LoginCallback callback) override;
    void showLeaderboardUI() override;
    void showAchievementsUI() override;
    void setAchievement(const std::string& achievementId, double progress, std::function<void(bool)> callback) override;
    void setLeaderboard(std::int64_t score, const std::string& board, std::function<void(bool)> callback) override;

private:
    void setUser(Asset<Texture> picture);
};

class SocialGoogle : public SocialPlatformMedia {
public:
    void initialize() override;
    std::string getProfileUrl() const override;
};

class SocialApple : public SocialPlatformMedia {};

} // namespace Zelnor
