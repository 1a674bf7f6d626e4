#include "engine/render/Texture.h"

#include "engine/core/Service.h"
#include "engine/render/Graphics.h"

namespace Engine {

Texture::Texture(Bitmap bitmap)
    : m_size(bitmap.width, bitmap.height), m_source([bitmap = std::move(bitmap)] { return bitmap; }) {}

Bitmap Texture::pixels() const {
    return m_source ? m_source() : service<Graphics>().read(this);
}

} // namespace Engine
