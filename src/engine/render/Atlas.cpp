/*
 * Turns the baked index of an atlas into sprites that share page textures. load makes a sprite
 * from each row, and page hands out the live texture of a file or makes a new one, whose pixels
 * are decoded later. The registry of pages holds weak references, so it keeps no page alive;
 * unloadPagesUndrawnSince goes through the same registry to unload idle textures and drop dead
 * entries.
 */
#include "engine/render/Atlas.h"

#include "engine/assets/BakedIndex.h"
#include "engine/core/Files.h"
#include "engine/render/PixelPack.h"

namespace Engine {
namespace {

// Sprites outlive their atlas in the cache; when it is loaded again, it must not make second copies of their pages.
struct LivePages {
    std::map<std::filesystem::path, std::weak_ptr<const Texture>> byFile;
};

Bitmap decodePage(const std::filesystem::path& file) {
    try {
        return PixelPack::unpack(readFile(file));
    } catch (const std::exception& error) {
        throw AssetError(file.string(), 0, error.what());
    }
}

std::shared_ptr<const Texture> page(const std::filesystem::path& file, IVec2 size) {
    // A reference into the map, so assigning to it below registers the new texture. A file seen
    // for the first time gets an empty entry, whose lock is null.
    auto& known = service<LivePages>().byFile[file];
    auto texture = known.lock();
    if (!texture)
        known = texture = std::make_shared<Texture>(
            size, [file] { return decodePage(file); }, true);
    return texture;
}

// The columns are listed in tools/bake-assets/AtlasBaker.h.
Sprite readSprite(const std::string& atlasName, const BakedIndex::Row& row) {
    const auto pair = [&](std::size_t column) { return Vec2(row.number(column), row.number(column + 1)); };
    // The pivot is turned from pixels into a fraction, and its y is flipped below: (8, 8) in a 32
    // by 32 sprite gives (0.25, 0.25), then (0.25, 0.75).
    const Vec2 corner = pair(4), size = pair(6), pivot = pair(8) / size;
    return {.name = atlasName + "/" + row.word(0),
            .texture = page(row.fileBeside(row.word(1) + ".page"), pair(2)),
            .area = {corner, corner + size},
            .pivot = {pivot.x, 1 - pivot.y},
            .border = {pair(10), pair(12)},
            .pixelsPerUnit = row.number(14)};
}

} // namespace

Asset<Atlas> Atlas::load(const std::string& path) {
    if (!path.starts_with("Art/"))
        return nullptr;
    const auto atlas = std::make_shared<Atlas>();
    for (const BakedIndex::Row& row : BakedIndex::read(path)) {
        const auto sprite = std::make_shared<Sprite>(readSprite(path, row));
        atlas->m_sprites.emplace(sprite->name, sprite);
    }
    return atlas->m_sprites.empty() ? nullptr : atlas;
}

void Atlas::unloadPagesUndrawnSince(std::uint64_t frame) {
    std::erase_if(service<LivePages>().byFile, [frame](const auto& entry) {
        // A live entry stays even when its texture is unloaded, so a later load finds that texture
        // again.
        const auto texture = entry.second.lock();
        if (texture)
            texture->unloadIfUndrawnSince(frame);
        return !texture;
    });
}

Asset<Sprite> Atlas::find(std::string_view name) const {
    const auto found = m_sprites.find(name);
    return found == m_sprites.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<const Texture>> Atlas::pages() const {
    std::vector<std::shared_ptr<const Texture>> pages;
    for (const auto& [name, sprite] : m_sprites)
        if (std::ranges::find(pages, sprite->texture) == pages.end())
            pages.push_back(sprite->texture);
    return pages;
}

} // namespace Engine
