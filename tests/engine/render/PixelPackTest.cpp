/*
 * Packs rows of pixels into bytes and unpacks them again, dropping the padding at the end of the
 * rows, and expects an exception for bytes that are not a complete pack.
 */
#include "engine/render/PixelPack.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace testing;

TEST(PixelPackTest, UnpacksThePixelsOfEachRowAndLeavesOutTheirPadding) {
    // Two rows of three pixels, each row padded to four as a drawing surface lays them out.
    const std::vector<std::uint32_t> rows{1, 2, 3, 0xdead, 0x80000080, 0xffff0000, 0, 0xbeef};
    const Bitmap bitmap = PixelPack::unpack(PixelPack::pack(rows.data(), 3, 2, 4));
    EXPECT_EQ(bitmap.width, 3);
    EXPECT_EQ(bitmap.height, 2);
    EXPECT_THAT(bitmap.pixels, ElementsAre(1u, 2u, 3u, 0x80000080u, 0xffff0000u, 0u));
}

TEST(PixelPackTest, ThrowsOnWhatIsNoWholePack) {
    const std::vector<std::uint32_t> pixels(64 * 64, 0xff102030);
    const std::string packed = PixelPack::pack(pixels.data(), 64, 64, 64);
    std::string wrongSize = packed;
    // Changes one byte right after the four that open the pack, leaving its length as it was.
    wrongSize[4] = 65;
    for (const std::string& bytes : {std::string(), std::string("PXZ1"), packed.substr(0, packed.size() - 4), wrongSize,
                                     "\x89PNG" + packed.substr(4)})
        EXPECT_THROW(PixelPack::unpack(bytes), std::exception) << bytes.size();
}
