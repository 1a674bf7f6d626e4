/*
 * Decodes, encodes and shrinks pictures whose pixels are held as premultiplied ARGB words. Colours
 * given to the constructor or set go through premultiplied, and at and encodePng undo that with
 * straight; decode leaves the multiplication to SDL, and halved averages the stored words
 * directly. Failures of SDL and SDL_image become exceptions that carry SDL's message.
 */
#include "engine/render/Bitmap.h"

#include "engine/core/Error.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

std::uint32_t packed(float a, float r, float g, float b) {
    const auto byte = [](float channel) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
    };
    return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

std::uint32_t premultiplied(Color c) {
    return packed(c.a, c.r * c.a, c.g * c.a, c.b * c.a);
}

// Alpha 0 leaves no colour to divide out, hence its own case. Half-transparent red is stored as
// 0x80800000 and gives red 128 / 128 = 1 and alpha 128 / 255.
Color straight(std::uint32_t pixel) {
    const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xff); };
    const float alpha = channel(24);
    return alpha == 0 ? Color{0, 0, 0, 0}
                      : Color{channel(16) / alpha, channel(8) / alpha, channel(0) / alpha, alpha / 255};
}

// SDL counts a write in items, not bytes, so returning count reports full success.
std::size_t appendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

// Two channels at a time, each in 16 bits: four of them add up to 10 at most.
std::uint32_t average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    constexpr std::uint32_t even = 0x00ff00ff;
    constexpr std::uint32_t half = 0x00020002;
    // The added 2 in each lane rounds the division by four: 255, 255, 0 and 0 come to 512 with it,
    // and 512 >> 2 is 128.
    const std::uint32_t low = (a & even) + (b & even) + (c & even) + (d & even) + half;
    const std::uint32_t high = (a >> 8 & even) + (b >> 8 & even) + (c >> 8 & even) + (d >> 8 & even) + half;
    // high was taken 8 bits down, so moving it back up and dividing by four make one shift by 6.
    // The masks cut off the fraction bits that land in neighbouring bytes.
    return (low >> 2 & even) | (high << 6 & ~even);
}

} // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, premultiplied(fill)) {}

Bitmap Bitmap::decode(std::string_view bytes) {
    Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    // Converting pixels one by one needs the colours themselves.
    if (loaded && SDL_ISPIXELFORMAT_INDEXED(loaded->format->format))
        loaded.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    // Checked after the palette conversion, as that can return null too.
    if (!loaded)
        fail("not a picture: {}", SDL_GetError());
    // Straight into the bitmap, and premultiplied there: a page is large enough for each copy to count.
    Bitmap bitmap(loaded->w, loaded->h);
    const int pitch = loaded->w * 4;
    if (SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                          SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), pitch) != 0)
        fail("not a picture: {}", SDL_GetError());
    SDL_PremultiplyAlpha(loaded->w, loaded->h, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), pitch);
    return bitmap;
}

std::string Bitmap::encodePng() const {
    std::vector<std::uint32_t> plain(pixels.size());
    std::ranges::transform(pixels, plain.begin(), [](std::uint32_t pixel) {
        const Color c = straight(pixel);
        return packed(c.a, c.r, c.g, c.b);
    });
    // The surface borrows the pixels of plain, which must therefore outlive it.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(plain.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream{};
    stream.write = appendToString;
    stream.hidden.unknown.data1 = &bytes;
    // The 0 tells SDL_image not to close the stream, which lives on the stack and has no close
    // function set.
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0)
        fail("cannot encode a picture: {}", SDL_GetError());
    return bytes;
}

// Sizes round up: 5 by 3 becomes 3 by 2, where the last column reads column 4 twice and the last
// row reads row 2 twice.
Bitmap Bitmap::halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const std::uint32_t* top = pixels.data() + static_cast<std::size_t>(2 * y) * width;
        const std::uint32_t* bottom = 2 * y + 1 < height ? top + width : top;
        std::uint32_t* out = half.pixels.data() + static_cast<std::size_t>(y) * half.width;
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, width - 1);
            out[x] = average(top[left], top[right], bottom[left], bottom[right]);
        }
    }
    return half;
}

Color Bitmap::at(int x, int y) const {
    return straight(pixels.at(static_cast<std::size_t>(y) * width + x));
}

void Bitmap::set(int x, int y, Color color) {
    // Channels are rounded to bytes after the multiplication, so at may return a slightly
    // different colour.
    pixels.at(static_cast<std::size_t>(y) * width + x) = premultiplied(color);
}

} // namespace Engine
