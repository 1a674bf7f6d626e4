#pragma once

#include "engine/render/Sprite.h"

namespace Engine {

// The sprites baked from one folder directly under Art ("Art/UI"), of all packs. A page is decoded when first drawn.
class Atlas {
public:
    static Asset<Atlas> load(const std::string& path);

    // By the sprite's whole name ("Art/UI/Panel"); null when it is not in this atlas.
    Asset<Sprite> find(std::string_view name) const;

private:
    std::map<std::string, Asset<Sprite>, std::less<>> m_sprites;
};

} // namespace Engine
