/*
 * Pins down small behaviours of the core helpers: named enums, signals, the insertion-ordered map,
 * seeded random numbers, the virtual clock, rotations and line wrapping. The tests share no state.
 */
#include "engine/core/Clock.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/core/Text.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace {

// Counting goes on from the last explicit value, so Plum is 6 and Fig is 0. The first test expects
// numeric order, None, Fig, Pear, Plum, and not the order written here.
NAMED_ENUM(eFruit, Pear = 5, Plum, None = -1, Fig, );

struct Basket {
    NESTED_ENUM(eSize, Small, Large);
};

TEST(Enum, OneDeclarationGivesNamesAndValues) {
    EXPECT_THAT(enumValues<eFruit>(), ElementsAre(eFruit::None, eFruit::Fig, eFruit::Pear, eFruit::Plum));
    EXPECT_EQ(fmt::format("{} {} {}", eFruit::Plum, Basket::eSize::Large, eFruit{42}), "Plum Large 42");
    EXPECT_EQ(enumFromName<eFruit>("Fig"), eFruit::Fig);
    EXPECT_FALSE(enumFromName<eFruit>("fig"));
}

TEST(Signal, ListenersMayChangeTheListWhileItIsCalled) {
    Signal<int> signal;
    std::vector<int> heard;
    Subscription second, late;
    const Subscription first = signal.subscribe([&](int n) {
        heard.push_back(n);
        // Dropped during the first emit before its turn, the second listener never adds its 0. The
        // late one, added in the same emit, has to wait for the next, so 1 is followed by 2 and
        // -2.
        second = {};
        if (!late)
            late = signal.subscribe([&](int n) { heard.push_back(-n); });
    });
    second = signal.subscribe([&](int) { heard.push_back(0); });
    signal.emit(1);
    signal.emit(2);
    EXPECT_THAT(heard, ElementsAre(1, 2, -2));
}

TEST(OrderedMap, KeepsInsertionOrderAndLookupsWhileItGrowsAndShrinks) {
    OrderedMap<int, int> map;
    for (int key = 40; key > 0; --key)
        map[key] = key * 10;
    EXPECT_FALSE(map.insert(7, 0));
    for (int key = 1; key <= 40; ++key)
        if (key % 10 != 7)
            map.erase(key);
    // Key 1 was erased above, so putting it back places it last, behind the survivors 37, 27, 17
    // and 7.
    map[1] = 10;
    using P = std::pair<int, int>;
    EXPECT_THAT(std::vector(map.begin(), map.end()),
                ElementsAre(P{37, 370}, P{27, 270}, P{17, 170}, P{7, 70}, P{1, 10}));
    EXPECT_EQ(map.at(17), 170);
    EXPECT_EQ(map.at(1), 10);
    EXPECT_EQ(map.find(18), nullptr);
}

TEST(Random, SameSeedSameNumbersAndIntegersStopShortOfMax) {
    Random a(9), b(9);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int n = a.range(-1, 3);
        ASSERT_EQ(n, b.range(-1, 3));
        seen.insert(n);
    }
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(a.range(4, 4), 4);
}

TEST(Clock, VirtualWallClockRunsThroughAPauseAndNeverRepeats) {
    Clock clock;
    clock.useVirtualWallClock(unixEpochTicks, 3600 * ticksPerSecond);
    clock.setTimeScale(0);
    clock.beginFrame(2);
    EXPECT_EQ(clock.time(), 0);
    EXPECT_EQ(clock.utcNow(), unixEpochTicks + 2 * ticksPerSecond);
    // The offset of 3600 s and the frame of 2 s make 3602, though game time stands still at scale
    // 0. The extra tick is there because this is the second reading of the wall clock, which must
    // not repeat the first.
    EXPECT_EQ(clock.localNow(), unixEpochTicks + 3602 * ticksPerSecond + 1);
}

TEST(Math, EulerAnglesRoundTrip) {
    for (const Vec3& angles : {Vec3(0, 0, 270), Vec3(0, 180, 0), Vec3(30, 200, 45), Vec3(270, 90, 0)})
        EXPECT_LT(glm::distance(toEuler(fromEuler(angles)), angles), 0.05f) << angles.x << " " << angles.y;
}

TEST(Math, LookRotationAimsForwardEvenAlongUp) {
    // The two vertical directions are parallel to the up axis, where a cross product with it would
    // vanish.
    for (const Vec3& forward : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, -1, 0), Vec3(0.6f, 0.8f, 0)})
        EXPECT_LT(glm::distance(lookRotation(forward) * Vec3(0, 0, 1), forward), 1e-5f);
}

} // namespace

TEST(Text, WrappedLinesBreakAtSpacesOrWhereALongWordFillsTheLine) {
    // The tests wrap at 10 characters. The piece "/very/long" is exactly 10, so the rest of that
    // word moves to the next line.
    const struct {
        std::string_view text;
        std::string_view wrapped;
    } cases[] = {
        {"just fits!", "just fits!"},
        {"one two three four", "one two\nthree four"},
        {"kept\nlines stay", "kept\nlines stay"},
        {"a /very/long/path/name", "a\n/very/long\n/path/name"},
        // Characters, not bytes, fill a line.
        {"データフォルダーが使われています", "データフォルダーが使\nわれています"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(wrapped(text, 10), expected) << text;
}
