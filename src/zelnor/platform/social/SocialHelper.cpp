/*
 * Passes each request on to the media object registered for the given kind. getMedia() is the one
 * lookup, and its null for an unregistered kind decides what the others do: login() reports an
 * error, the queries answer null or false, and the rest do nothing.
 */
#include "zelnor/platform/social/SocialHelper.h"

#include "zelnor/common/Callback.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(SocialHelper);

// When the kind is registered, the callback belongs to the media object, which answers it in its
// own time. Otherwise it gets false and the error text before this returns.
void SocialHelper::login(eSocialMedia mediaType, bool isDownloadProfile, LoginCallback callback) {
    if (const Ref<SocialMedia> media = getMedia(mediaType)) {
        // Set before the sign-in starts, so that it already holds if the sign-in pauses the game.
        // The check avoids asking for an instance when there is no UI.
        if (!UIHelper::isNullInstance())
            UIHelper::instance()->isNotShowPauseMsg = true;
        media->login(isDownloadProfile, std::move(callback));
        return;
    }
    const std::string error = formatText("Failed find media {0}", mediaType);
    Logx::error(error);
    callIfSet(callback, false, error);
}

void SocialHelper::logout(eSocialMedia mediaType) {
    if (const Ref<SocialMedia> media = getMedia(mediaType))
        media->logout();
}

Ref<SocialMedia> SocialHelper::getMedia(eSocialMedia mediaType) const {
    const auto found = m_medias.find(mediaType);
    return found == m_medias.end() ? nullptr : found->second;
}

std::shared_ptr<const SocialUser> SocialHelper::getUser(eSocialMedia mediaType) const {
    const Ref<SocialMedia> media = getMedia(mediaType);
    return media ? media->user() : nullptr;
}

bool SocialHelper::isLoggedIn(eSocialMedia mediaType) const {
    const Ref<SocialMedia> media = getMedia(mediaType);
    return media && media->isLoggedIn();
}

// Goes to the fixed mediaType(), not to whichever kind the player signed in with.
void SocialHelper::showLeaderboardUI() const {
    if (const Ref<SocialMedia> media = getMedia(mediaType()))
        media->showLeaderboardUI();
}

void SocialHelper::showAchievementsUI() const {
    if (const Ref<SocialMedia> media = getMedia(mediaType()))
        media->showAchievementsUI();
}

} // namespace Zelnor
