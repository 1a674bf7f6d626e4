#pragma once

#include "engine/render/Sprite.h"

namespace Engine {

// The sprites baked from one folder directly under Art ("Art/UI"), of all packs. A page is decoded when first drawn.
class Atlas {
public:
    static Asset<Atlas> load(const std::string& path);
    // After a load, pages that only caches keep and that the new scene has not drawn within this many seconds leave the
    // device; what a scene makes ahead waits until then.
    static constexpr float unshownPagesLeaveAfter = 0.4f;
    // Frees the device's copies of the live pages that no frame has drawn since `frame`.
    static void unloadPagesUndrawnSince(std::uint64_t frame);

    // By the sprite's whole name ("Art/UI/Panel"); null when it is not in this atlas.
    Asset<Sprite> find(std::string_view name) const;
    // Each page once.
    std::vector<std::shared_ptr<const Texture>> pages() const;

private:
    std::map<std::string, Asset<Sprite>, std::less<>> m_sprites;
};

} // namespace Engine
