#pragma once

#include "engine/render/Sprite.h"

namespace Zelnor {
using namespace Engine;

// The player who is signed in.
class SocialUser {
public:
    SocialUser(std::string id, std::string name, std::shared_ptr<const Texture> texture)
        : m_id(std::move(id)), m_name(std::move(name)) {
        setProfile(std::move(texture));
    }

    const std::string& id() const { return m_id; }
    const std::string& name() const { return m_name; }
    // Null without a picture.
    const Asset<Sprite>& profile() const { return m_profile; }
    void setProfile(std::shared_ptr<const Texture> texture) {
        m_profile = {};
        if (texture)
            m_profile = std::make_shared<const Sprite>(Sprite{.texture = texture, .area = {{}, Vec2(texture->size())}});
    }

private:
    std::string m_id;
    std::string m_name;
    Asset<Sprite> m_profile;
};

} // namespace Zelnor
