/*
 * Finds sprites by path, first in the cache, then in the atlases and last in the resources, and
 * cuts a sprite's picture out of its page.
 */
#include "zelnor/resource/ResourceHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(ResourceHelper);

namespace {

Bitmap cutOut(const Sprite& sprite) {
    const Bitmap page = sprite.texture->pixels();
    const IVec2 corner = sprite.area.min;
    const IVec2 size = sprite.area.size();
    Bitmap picture(size.x, size.y);
    // Pixels lie row by row. With a page 100 wide and a corner at (10, 20), row 1 starts at (20 +
    // 1) * 100 + 10 = 2110.
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&page.pixels[(corner.y + y) * page.width + corner.x], size.x,
                    &picture.pixels[static_cast<std::size_t>(y) * size.x]);
    return picture;
}

} // namespace

Asset<Sprite> ResourceHelper::getSprite(const std::string& resPath) {
    checkPath(resPath);
    if (const auto kept = m_spritePools.find(resPath); kept != m_spritePools.end())
        return kept->second;
    Asset<Sprite> sprite = findInAtlases(resPath);
    if (!sprite)
        sprite = load<Sprite>(resPath);
    // A miss is not kept, so the next call searches again.
    if (sprite)
        m_spritePools.emplace(resPath, sprite);
    return sprite;
}

Asset<Sprite> ResourceHelper::findInAtlases(const std::string& name) const {
    // The first atlas in the list wins when several hold the name.
    for (const Asset<Atlas>& atlas : m_spriteAtlas)
        if (Asset<Sprite> sprite = atlas->find(name))
            return sprite;
    return nullptr;
}

Asset<Sprite> ResourceHelper::loadSprite(const std::string& resPath) {
    checkPath(resPath);
    return service<Resources>().find<Sprite>(resPath);
}

Asset<Texture> ResourceHelper::loadTexture(const std::string& resPath) {
    const Asset<Sprite> sprite = loadSprite(resPath);
    // The function holds the sprite by value, so it can still do the cutting after this call
    // returns.
    return sprite ? std::make_shared<Texture>(sprite->area.size(), [sprite] { return cutOut(*sprite); }) : nullptr;
}

} // namespace Zelnor
