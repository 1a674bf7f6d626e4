#include "engine/render/Texture.h"

#include "engine/core/Service.h"
#include "engine/render/Graphics.h"

#include <cmath>

namespace Engine {
namespace {

Bitmap greyed(Bitmap bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xff); };
        const auto level = static_cast<std::uint32_t>(std::lround(brightness(channel(16), channel(8), channel(0))));
        pixel = (pixel & 0xff000000) | level * 0x010101;
    }
    return bitmap;
}

} // namespace

Texture::Texture(Bitmap bitmap)
    : m_size(bitmap.width, bitmap.height), m_source([bitmap = std::move(bitmap)] { return bitmap; }) {}

Bitmap Texture::pixels() const {
    return m_source ? m_source() : service<Graphics>().read(this);
}

std::shared_ptr<const Texture> Texture::greyTwin() const {
    if (!m_greyTwin && m_source)
        m_greyTwin = std::make_shared<Texture>(m_size, [source = m_source] { return greyed(source()); });
    return m_greyTwin;
}

} // namespace Engine
