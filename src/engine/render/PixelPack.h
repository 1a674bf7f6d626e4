#pragma once

#include "engine/render/Bitmap.h"

// The baked form of an atlas page: its pixels as a Bitmap holds them, compressed. It unpacks more than ten times
// faster than a PNG of the same page decodes, and needs no conversion on the way to the graphics device.
namespace Engine::PixelPack {

// `rows` has `height` rows of `stride` pixels, of which the first `width` are the picture's.
std::string pack(const std::uint32_t* rows, int width, int height, int stride);
// Throws when the bytes are not a whole pack.
Bitmap unpack(std::string_view bytes);

} // namespace Engine::PixelPack
