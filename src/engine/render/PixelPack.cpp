/*
 * Turns rows of 32-bit pixels into one string and back: a header, then a single zstd frame of the
 * pixels, row after row without gaps. What pack() writes, unpack() takes only once the header and
 * the size that the frame itself states agree.
 */
#include "engine/render/PixelPack.h"

#include "engine/core/Error.h"

#include <zstd.h>

#include <array>
#include <cstring>

namespace Engine::PixelPack {
namespace {

// A mark and the width and height, in this machine's byte order, as the pixels themselves are.
constexpr std::array<char, 4> mark{'P', 'X', 'Z', '1'};
// Copied byte for byte to and from the pack, so its 12 bytes are the format: another order or type
// of fields makes existing packs unreadable.
struct Header {
    std::array<char, 4> mark;
    std::uint32_t width, height;
};

// Larger than any graphics device takes.
constexpr std::uint32_t longestSide = 1 << 15;
// Slower levels make the files hardly smaller, and unpacking no faster.
constexpr int level = 9;

} // namespace

std::string pack(const std::uint32_t* rows, int width, int height, int stride) {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // With a width of 3 and a stride of 4, row 2 starts at pixel 8 and gives pixels 8 to 10.
        const std::uint32_t* row = rows + static_cast<std::size_t>(y) * stride;
        pixels.insert(pixels.end(), row, row + width);
    }
    const std::size_t size = pixels.size() * sizeof(std::uint32_t);
    // Room for the worst case, as noise may grow when compressed; cut to the packed size below.
    std::string bytes(sizeof(Header) + ZSTD_compressBound(size), '\0');
    const Header header{mark, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
    std::memcpy(bytes.data(), &header, sizeof header);
    const std::size_t packed =
        ZSTD_compress(bytes.data() + sizeof header, bytes.size() - sizeof header, pixels.data(), size, level);
    if (ZSTD_isError(packed))
        fail("cannot pack a picture of {}x{}: {}", width, height, ZSTD_getErrorName(packed));
    bytes.resize(sizeof header + packed);
    return bytes;
}

Bitmap unpack(std::string_view bytes) {
    // Zeroed, so that input shorter than a header fails the mark's check before substr() could
    // throw.
    Header header{};
    if (bytes.size() >= sizeof header)
        std::memcpy(&header, bytes.data(), sizeof header);
    if (header.mark != mark || header.width > longestSide || header.height > longestSide)
        fail("not a packed picture");
    Bitmap bitmap;
    bitmap.width = static_cast<int>(header.width);
    bitmap.height = static_cast<int>(header.height);
    const std::string_view body = bytes.substr(sizeof header);
    // Where the size is unknown or the frame invalid, zstd returns values near 2^64, which no
    // permitted size equals. Compared before the pixels are allocated: 2x3 must state 24 bytes.
    const unsigned long long expected = ZSTD_getFrameContentSize(body.data(), body.size());
    if (expected != static_cast<unsigned long long>(header.width) * header.height * sizeof(std::uint32_t))
        fail("a packed picture of {}x{} holds {} bytes", header.width, header.height, expected);
    bitmap.pixels.resize(static_cast<std::size_t>(header.width) * header.height);
    const std::size_t unpacked = ZSTD_decompress(bitmap.pixels.data(), expected, body.data(), body.size());
    if (ZSTD_isError(unpacked) || unpacked != expected)
        fail("a packed picture is cut short or damaged");
    return bitmap;
}

} // namespace Engine::PixelPack
