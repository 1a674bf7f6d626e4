/*
 * Keeps a picture as a function that makes its pixels, so that the device's copy can be dropped
 * and made again. A grey twin wraps the same function, and a blank texture has none.
 */
#include "engine/render/Texture.h"

#include "engine/core/Service.h"
#include "engine/render/Graphics.h"

#include <cmath>

namespace Engine {
namespace {

Bitmap greyed(Bitmap bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xff); };
        // Multiplying spreads the level over the three colour channels: 0x80 becomes 0x808080.
        // Alpha stays.
        const auto level = static_cast<std::uint32_t>(std::lround(brightness(channel(16), channel(8), channel(0))));
        pixel = (pixel & 0xff000000) | level * 0x010101;
    }
    return bitmap;
}

} // namespace

// Shared, so that a grey twin's copy of the source holds no second copy of the pixels.
Texture::Texture(Bitmap bitmap)
    : m_size(bitmap.width, bitmap.height),
      m_source([kept = std::make_shared<const Bitmap>(std::move(bitmap))] { return *kept; }) {}

Bitmap Texture::pixels() const {
    return m_source ? m_source() : service<Graphics>().read(this);
}

std::shared_ptr<const Texture> Texture::greyTwin() const {
    // The twin copies the source function, so it does not need this texture to live on.
    if (!m_greyTwin && m_source)
        m_greyTwin = std::make_shared<Texture>(
            m_size, [source = m_source] { return greyed(source()); }, m_isPure);
    return m_greyTwin;
}

void Texture::unloadIfUndrawnSince(std::uint64_t frame) const {
    // Without a source the device holds the only copy.
    if (m_source && m_drawnInFrame < frame && m_keepers == 0)
        m_uploaded.reset();
    if (m_greyTwin)
        m_greyTwin->unloadIfUndrawnSince(frame);
}

std::shared_ptr<const Texture> Texture::keptOnDevice(std::shared_ptr<const Texture> texture) {
    ++texture->m_keepers;
    // Taken before the move below empties the pointer. The deleter owns the texture and lowers the
    // count when the last copy goes.
    const Texture* kept = texture.get();
    return {kept, [owner = std::move(texture)](const Texture*) { --owner->m_keepers; }};
}

void Texture::write(IVec2 at, Bitmap part) {
    m_writes.push_back({at, std::move(part)});
}

void Texture::dropWrites(IVec2 at, IVec2 size) {
    // A write that sticks out of the part stays.
    std::erase_if(m_writes, [&](const Write& write) {
        return glm::all(glm::greaterThanEqual(write.at, at)) &&
               glm::all(glm::lessThanEqual(write.at + IVec2(write.part.width, write.part.height), at + size));
    });
}

} // namespace Engine
