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

void Texture::write(IVec2 at, Bitmap part) {
    m_writes.push_back({at, std::move(part)});
}

void Texture::dropWrites(IVec2 at, IVec2 size) {
    std::erase_if(m_writes, [&](const Write& write) {
        return glm::all(glm::greaterThanEqual(write.at, at)) &&
               glm::all(glm::lessThanEqual(write.at + IVec2(write.part.width, write.part.height), at + size));
    });
}

} // namespace Engine
