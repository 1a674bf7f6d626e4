#pragma once

#include "zelnor/platform/social/SocialHelper.h"

namespace Game {
using namespace Zelnor;

// The player as the account window and the ranking show them.
class GameSocialHelper : public SocialHelper {
public:
    static Ref<GameSocialHelper> getInstance() { return SocialHelper::getInstance<GameSocialHelper>(); }

    using SocialHelper::isLoggedIn;
    bool isLoggedIn() const { return isLoggedIn(mediaType()); }
    // Null without a picture.
    Asset<Sprite> getProfile() const;
    std::string getName() const;
};

} // namespace Game
