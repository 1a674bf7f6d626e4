/*
 * Carries sign-in, leaderboards and achievements over to the platform's Profile service. login()
 * waits for the service's answer and, on success, builds the SocialUser that user() hands out,
 * either at once or when the picture has been downloaded. The Google variant supplies the
 * picture's address.
 */
#include "zelnor/platform/social/SocialMedia.h"

#include "engine/platform/services/Profile.h"
#include "zelnor/common/Callback.h"
#include "zelnor/common/Logx.h"
#include "zelnor/graphic/GraphicHelper.h"

namespace Zelnor {

bool SocialPlatformMedia::isLoggedIn() const {
    return service<Profile>().isSignedIn();
}

// The routine for the picture is started before the callback is called, but not waited for. A
// failed sign-in leaves `m_user` as it was.
void SocialPlatformMedia::login(bool isDownloadProfile, LoginCallback callback) {
    Logx::trace("Social Authenticate");
    const auto onAnswer = [this, isDownloadProfile, callback](bool isSuccess, const std::string& error) {
        Logx::trace("Social Authenticate success {0}, error {1}", isSuccess, error);
        // The second argument is ignored: the user is built from whatever picture is handed over.
        const auto onPicture = [this](const auto& picture, const auto&) { setUser(picture); };
        if (isSuccess && isDownloadProfile)
            startRoutine(GraphicHelper::coDownloadTexture(getProfileUrl(), onPicture));
        else if (isSuccess)
            setUser(nullptr);
        callIfSet(callback, isSuccess, error);
    };
    // boundTo() ties the answer to this component, which the closure uses through `this`.
    service<Profile>().signIn(boundTo(this, onAnswer));
}

// Makes a new user instead of changing the old one, so code that still holds the earlier pointer
// keeps seeing the earlier name and picture.
void SocialPlatformMedia::setUser(Asset<Texture> picture) {
    m_user =
        std::make_shared<SocialUser>(service<Profile>().installId(), service<Profile>().name(), std::move(picture));
}

void SocialPlatformMedia::showLeaderboardUI() {
    service<Profile>().showLeaderboards();
}

void SocialPlatformMedia::showAchievementsUI() {
    service<Profile>().showAchievements();
}

void SocialPlatformMedia::setAchievement(const std::string& achievementId, double progress,
                                         std::function<void(bool)> callback) {
    service<Profile>().reportAchievement(achievementId, progress, std::move(callback));
}

void SocialPlatformMedia::setLeaderboard(std::int64_t score, const std::string& board,
                                         std::function<void(bool)> callback) {
    // The service takes the board first and the score second, the reverse of this method.
    service<Profile>().reportScore(board, score, std::move(callback));
}

void SocialGoogle::initialize() {
    Logx::trace("initialize GameSocialGoogle");
}

std::string SocialGoogle::getProfileUrl() const {
    const std::string& url = service<Profile>().pictureUrl();
    Logx::trace("google play games user image url {0}", url);
    return url;
}

} // namespace Zelnor
