/*
 * Keeps a map from each kind of sign-in to the component that carries it out. initialize() fills
 * the map through createMedia() and has to run before the other calls, which find nothing in an
 * empty map.
 */
#pragma once

#include "zelnor/common/ComponentSingleton.h"
#include "zelnor/platform/social/SocialMedia.h"

namespace Zelnor {

// Signs the player in, through one media object for each way of doing so.
class SocialHelper : public ComponentSingleton<SocialHelper> {
public:
    // The one that the game uses.
    static eSocialMedia mediaType() { return eSocialMedia::Google; }

    virtual void initialize() { createMedia<SocialGoogle>(eSocialMedia::Google); }
    virtual void login(eSocialMedia mediaType, bool isDownloadProfile, LoginCallback callback);
    virtual void logout(eSocialMedia mediaType);

    // T must derive from SocialMedia. It gets a child object of its own, named after the type.
    template <class T>
    void createMedia(eSocialMedia mediaType) {
        // A second call for a kind keeps the first object, with its user, and creates nothing.
        if (m_medias.contains(mediaType))
            return Logx::error("Duplicated SocialMedia {0}", mediaType);
        const Ref<SocialMedia> media = Object::create(typeName(typeid(T)), object())->template add<T>();
        // Registered before it is initialized, so that getMedia() already finds it from within
        // initialize().
        m_medias[mediaType] = media;
        media->initialize();
    }
    Ref<SocialMedia> getMedia(eSocialMedia mediaType) const;
    std::shared_ptr<const SocialUser> getUser(eSocialMedia mediaType) const;
    bool isLoggedIn(eSocialMedia mediaType) const;

    void showLeaderboardUI() const;
    void showAchievementsUI() const;

private:
    std::map<eSocialMedia, Ref<SocialMedia>> m_medias;
};

} // namespace Zelnor
