/*
 * Checks that pooled memory comes back aligned, disjoint and reused by size. takeMany draws a long
 * mixed run of ordinary and cache-line blocks and stamps them; the first test verifies the stamps
 * and the spacing, then does a second run over the returned blocks. A block goes back through the
 * call that matches how it was taken, with the same size, which is why Taken carries both facts to
 * give.
 */
#include "engine/core/BlockPool.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

using namespace Engine;

namespace {

struct Taken {
    std::byte* block;
    std::size_t size;
    bool isOnLine;
};

// Enough of every size to need several chunks, every third block on a cache line.
std::vector<Taken> takeMany() {
    std::vector<Taken> taken;
    for (int i = 0; i < 12'000; ++i) {
        // The remainder is taken before the 1 is added, so sizes run from 1 to 1100: i = 0 gives
        // 1, i = 30 gives 1 + 1110 % 1100 = 11.
        const std::size_t size = 1 + i * 37 % 1100;
        const bool isOnLine = i % 3 == 0;
        auto* block = static_cast<std::byte*>(isOnLine ? BlockPool::takeOnLine(size) : BlockPool::take(size));
        // The stamp is the low byte of the index, so a later block written over this one would
        // show up as a wrong count.
        std::memset(block, i & 0xff, size);
        taken.push_back({block, size, isOnLine});
    }
    return taken;
}

void give(const Taken& taken) {
    if (taken.isOnLine)
        BlockPool::giveOnLine(taken.block, taken.size);
    else
        BlockPool::give(taken.block, taken.size);
}

TEST(BlockPool, BlocksAreAlignedApartAndKeepTheirContents) {
    std::vector<Taken> taken = takeMany();
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const std::size_t alignment = taken[i].isOnLine ? BlockPool::lineSize : __STDCPP_DEFAULT_NEW_ALIGNMENT__;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(taken[i].block) % alignment, 0u) << "block " << i;
        EXPECT_EQ(std::ranges::count(taken[i].block, taken[i].block + taken[i].size, std::byte(i & 0xff)),
                  static_cast<std::ptrdiff_t>(taken[i].size))
            << "block " << i;
    }
    // The stamps follow the order of taking, so this sort by address has to come after the loop
    // above. Once sorted, comparing neighbours is enough to rule out overlap.
    std::ranges::sort(taken, {}, &Taken::block);
    for (std::size_t i = 1; i < taken.size(); ++i)
        EXPECT_LE(taken[i - 1].block + taken[i - 1].size, taken[i].block);
    for (const Taken& each : taken)
        give(each);
    // Given back, they serve again as what they were.
    for (const Taken& each : takeMany()) {
        if (each.isOnLine) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(each.block) % BlockPool::lineSize, 0u);
        }
        give(each);
    }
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

TEST(BlockPool, AClassLaidOutByLinesStartsOnOne) {
    struct alignas(BlockPool::lineSize) Lined : Pooled {
        char bytes[100];
    };
    std::vector<std::unique_ptr<Lined>> lined;
    for (int i = 0; i < 50; ++i) {
        // An ordinary block of the same rounded size, given back, must not serve one of them.
        BlockPool::give(BlockPool::take(sizeof(Lined)), sizeof(Lined));
        lined.push_back(std::make_unique<Lined>());
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(lined.back().get()) % BlockPool::lineSize, 0u);
    }
}

} // namespace
