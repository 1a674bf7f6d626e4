/*
 * Looks up the player's picture and name for the current media type, falling back to no picture
 * and the name "Player" when there is no user.
 */
#include "game/platform/GameSocialHelper.h"

namespace Game {

REGISTER_COMPONENT(GameSocialHelper);

Asset<Sprite> GameSocialHelper::getProfile() const {
    const auto user = getUser(mediaType());
    return user ? user->profile() : nullptr;
}

std::string GameSocialHelper::getName() const {
    const auto user = getUser(mediaType());
    return user ? user->name() : "Player";
}

} // namespace Game
