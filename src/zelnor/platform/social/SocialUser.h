/*
 * Holds a player's id, name and picture, the picture being turned from a texture into a sprite on
 * its way in.
 */
#pragma once

#include "zelnor/graphic/GraphicHelper.h"

namespace Zelnor {
using namespace Engine;

// The player who is signed in.
class SocialUser {
public:
    SocialUser(std::string id, std::string name, Asset<Texture> texture)
        : m_id(std::move(id)), m_name(std::move(name)) {
        setProfile(std::move(texture));
    }

    const std::string& id() const { return m_id; }
    const std::string& name() const { return m_name; }
    // Null without a picture.
    const Asset<Sprite>& profile() const { return m_profile; }
    // The constructor comes through here too, so both ways convert alike. A reference obtained
    // earlier from profile() sees the new sprite.
    void setProfile(Asset<Texture> texture) { m_profile = GraphicHelper::texture2DToSprite(std::move(texture)); }

private:
    std::string m_id;
    std::string m_name;
    Asset<Sprite> m_profile;
};

} // namespace Zelnor
