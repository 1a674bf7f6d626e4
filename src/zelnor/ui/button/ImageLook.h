#pragma once

#include "engine/ui/Image.h"

namespace Zelnor {

using namespace Engine;

// Gives an image the look of one state of a control. Without a sprite it keeps its own.
inline void setImageLook(Ref<Image> image, const Asset<Sprite>& sprite, Color color) {
    if (!image)
        return;
    if (sprite)
        image->sprite = sprite;
    image->color = color;
}

} // namespace Zelnor
