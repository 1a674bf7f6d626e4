#include "engine/render/Sprite.h"

#include "engine/core/Files.h"

namespace Engine {

Asset<Sprite> Sprite::load(const std::string& path) {
    const auto file = service<Resources>().findBaked(path + ".png");
    if (!file)
        return nullptr;
    const auto texture = std::make_shared<Texture>(Bitmap::decode(readFile(*file)));
    return std::make_shared<Sprite>(Sprite{path, texture, {{0, 0}, texture->size()}});
}

} // namespace Engine
