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

Color straight(std::uint32_t pixel) {
    const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xff); };
    const float alpha = channel(24);
    return alpha == 0 ? Color{0, 0, 0, 0}
                      : Color{channel(16) / alpha, channel(8) / alpha, channel(0) / alpha, alpha / 255};
}

std::size_t appendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

} // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, premultiplied(fill)) {}

Bitmap Bitmap::decode(std::string_view bytes) {
    Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    // Converting pixels one by one needs the colours themselves.
    if (loaded && SDL_ISPIXELFORMAT_INDEXED(loaded->format->format))
        loaded.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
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
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(plain.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream{};
    stream.write = appendToString;
    stream.hidden.unknown.data1 = &bytes;
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0)
        fail("cannot encode a picture: {}", SDL_GetError());
    return bytes;
}

Color Bitmap::at(int x, int y) const {
    return straight(pixels.at(static_cast<std::size_t>(y) * width + x));
}

void Bitmap::set(int x, int y, Color color) {
    pixels.at(static_cast<std::size_t>(y) * width + x) = premultiplied(color);
}

} // namespace Engine
