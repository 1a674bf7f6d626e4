#include "engine/core/BlockPool.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace Engine;

namespace {

struct Taken {
    std::byte* block;
    std::size_t size;
};

// Enough of every size to need several chunks.
std::vector<Taken> takeMany() {
    std::vector<Taken> taken;
    for (int i = 0; i < 12'000; ++i) {
        const std::size_t size = 1 + i * 37 % 1100;
        auto* block = static_cast<std::byte*>(BlockPool::take(size));
        std::memset(block, i & 0xff, size);
        taken.push_back({block, size});
    }
    return taken;
}

TEST(BlockPool, BlocksAreAlignedApartAndKeepTheirContents) {
    std::vector<Taken> taken = takeMany();
    for (std::size_t i = 0; i < taken.size(); ++i) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(taken[i].block) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u);
        EXPECT_EQ(std::ranges::count(taken[i].block, taken[i].block + taken[i].size, std::byte(i & 0xff)),
                  static_cast<std::ptrdiff_t>(taken[i].size))
            << "block " << i;
    }
    std::ranges::sort(taken, {}, &Taken::block);
    for (std::size_t i = 1; i < taken.size(); ++i)
        EXPECT_LE(taken[i - 1].block + taken[i - 1].size, taken[i].block);
    for (const Taken& each : taken)
        BlockPool::give(each.block, each.size);
}

TEST(BlockPool, AGivenBackBlockServesOnlyItsOwnSize) {
    void* const small = BlockPool::take(40);
    BlockPool::give(small, 40);
    void* const larger = BlockPool::take(64);
    EXPECT_NE(larger, small);
    // Sizes that round to the same block share it.
    void* const again = BlockPool::take(48);
    EXPECT_EQ(again, small);
    BlockPool::give(again, 48);
    BlockPool::give(larger, 64);
}

} // namespace
