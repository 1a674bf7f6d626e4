#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A picture in memory: rows from the top, each pixel 0xAARRGGBB with premultiplied alpha (as Cairo draws them).
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = {0, 0, 0, 0});

    // From the bytes of a PNG or JPEG file; throws when they are neither.
    static Bitmap decode(std::string_view bytes);
    std::string encodePng() const;

    // Each two by two pixels averaged into one; an odd last column or row is averaged with itself.
    Bitmap halved() const;

    Color at(int x, int y) const;
    void set(int x, int y, Color color);
};

} // namespace Engine
