/*
 * Checks when the program should add the huge page setting to glibc's tunables, given their
 * present value and the kernel's mode line.
 */
#include "engine/app/HugePageHeap.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(HugePageHeapTest, AsksOnlyWhereTheKernelWaitsToBeAsked) {
    struct Case {
        const char* tunables;
        std::string_view kernelMode;
        std::optional<std::string> expected;
    };
    // The word in brackets is the mode in force, and only madvise calls for the setting. It is
    // appended after a colon, so existing tunables survive. No value means nothing is to be
    // changed, as when hugetlb is already there, even at 0.
    const Case cases[] = {
        {nullptr, "always madvise [never]\n", std::nullopt},
        {nullptr, "[always] madvise never\n", std::nullopt},
        {nullptr, "", std::nullopt},
        {nullptr, "always [madvise] never\n", "glibc.malloc.hugetlb=1"},
        {"", "always [madvise] never\n", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.arena_max=2", "always [madvise] never\n", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        // Set by the program itself before it started again, or chosen by the player.
        {"glibc.malloc.hugetlb=1", "always [madvise] never\n", std::nullopt},
        {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=0", "always [madvise] never\n", std::nullopt},
    };
    for (const Case& test : cases)
        EXPECT_EQ(hugePageTunables(test.tunables, test.kernelMode), test.expected)
            << (test.tunables ? test.tunables : "(unset)") << " / " << test.kernelMode;
}

} // namespace
} // namespace Engine
