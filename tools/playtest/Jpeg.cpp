/*
 * Repacks a bitmap's pixels as plain RGB and has stb_image_write compress them in memory,
 * collecting the output in a string.
 */
#include "playtest/Jpeg.h"

#include "engine/core/Error.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <vector>

namespace Playtest {

std::string encodeJpeg(const Engine::Bitmap& bitmap, int quality) {
    // Premultiplied channels are already the colours over black.
    std::vector<unsigned char> rgb;
    rgb.reserve(bitmap.pixels.size() * 3);
    // The top byte is dropped: 0xff204060 becomes 0x20, 0x40, 0x60.
    for (const std::uint32_t pixel : bitmap.pixels)
        for (const int shift : {16, 8, 0})
            rgb.push_back(static_cast<unsigned char>(pixel >> shift & 0xff));
    std::string bytes;
    // The library takes a plain function pointer, so the lambda captures nothing and gets the
    // string through context.
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (!stbi_write_jpg_to_func(append, &bytes, bitmap.width, bitmap.height, 3, rgb.data(), quality))
        Engine::fail("cannot encode a picture of {}x{} as JPEG", bitmap.width, bitmap.height);
    return bytes;
}

} // namespace Playtest
