/*
 * Finds a sprite in the atlas named by its path's first two parts: "Art/UI/Panel" in "Art/UI".
 */
#include "engine/render/Sprite.h"

#include "engine/render/Atlas.h"

namespace Engine {

Asset<Sprite> Sprite::load(const std::string& path) {
    const std::string folder = path.substr(0, path.find('/', path.find('/') + 1));
    const auto atlas = service<Resources>().find<Atlas>(folder);
    return atlas ? atlas->find(path) : nullptr;
}

} // namespace Engine
