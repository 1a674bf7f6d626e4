/*
 * Checks PNG decoding, the rejection of broken data and the halving of a bitmap, on pictures small
 * enough to compare pixel by pixel. Pixels are packed as alpha, red, green and blue from the
 * highest byte down, with the colour already multiplied by alpha. Decoding is tried both on a PNG
 * that the bitmap encoded itself and on a palette PNG that must yield the same pixels.
 */
#include "engine/render/Bitmap.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace testing;

namespace {

// Two pixels from a palette with transparency: opaque red, and blue at alpha 128.
constexpr std::string_view palettedPng{
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x03\x00\x00"
    "\x00\xc3\xfc\x8f\xb8\x00\x00\x00\x06\x50\x4c\x54\x45\xff\x00\x00\x00\x00\xff\x6c\xa1\xfd\x8e\x00\x00\x00\x02\x74"
    "\x52\x4e\x53\xff\x80\x08\x0f\xb3\x6a\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\x60\x04\x00\x00\x04\x00\x02"
    "\xbf\x7a\x3f\x4a\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    100};

} // namespace

TEST(BitmapTest, DecodesToPremultipliedPixelsWhateverThePngHolds) {
    Bitmap drawn(2, 1);
    drawn.set(0, 0, {1, 0, 0, 1});
    drawn.set(1, 0, {0, 0, 1, 128.f / 255});
    EXPECT_THAT(Bitmap::decode(drawn.encodePng()).pixels, ElementsAre(0xffff0000u, 0x80000080u));
    EXPECT_THAT(Bitmap::decode(palettedPng).pixels, ElementsAre(0xffff0000u, 0x80000080u));
}

TEST(BitmapTest, WhatIsNoPictureThrows) {
    EXPECT_THROW(Bitmap::decode("not a picture"), std::exception);
    // A valid start is not enough: 40 of the 100 bytes must throw too.
    EXPECT_THROW(Bitmap::decode(palettedPng.substr(0, 40)), std::exception);
}

TEST(BitmapTest, HalvedAveragesEachTwoByTwoPremultipliedAndAnOddEdgeWithItself) {
    Bitmap bitmap(3, 3);
    bitmap.pixels = {0xffff0000u, 0x00000000u, 0xff0000ffu, //
                     0xff00ff00u, 0xffffffffu, 0x800000ffu, //
                     0x10203040u, 0xff000000u, 0x00000000u};
    const Bitmap half = bitmap.halved();
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 2);
    // Channel by channel, rounded: the first alpha is (255 + 0 + 255 + 255) / 4.
    EXPECT_EQ(half.pixels[0], 0xbf808040u);
    // The third column is paired with itself: alpha (255 + 255 + 128 + 128) / 4 = 191.5, rounded
    // up to 0xc0.
    EXPECT_EQ(half.pixels[1], 0xc00000ffu);
    EXPECT_EQ(half.pixels[2], 0x88101820u);
    EXPECT_EQ(half.pixels[3], 0x00000000u);
}
