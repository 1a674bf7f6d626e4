#include "engine/core/Log.h"
#include "engine/reflect/Fields.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

NAMED_ENUM(eMood, Calm, Cross = 7);
NAMED_FLAGS(eSense, None = 0, Seen = 1, Heard = 2, Smelt = 8);

struct Named {
    static void describe(Fields<Named>& f) { f("m_name", &Named::m_name); }
    std::string m_name = "nobody";
};

// Has no list of its own, and its base does not lie at its start.
struct Middle : Named {
    virtual ~Middle() = default;
};

struct Family : Middle {
    static void describe(Fields<Family>& f) {
        f("tick", &Family::tick)("share", &Family::share)("mood", &Family::mood)("ids", &Family::ids);
        f("children", &Family::children);
    }
    std::int64_t tick = 0;
    float share = 0;
    eMood mood{};
    OrderedSet<int> ids;
    std::vector<std::shared_ptr<Family>> children;
};

struct Senses {
    static void describe(Fields<Senses>& f) { f("mood", &Senses::mood)("senses", &Senses::senses); }
    eMood mood = eMood::Cross;
    eSense senses = eSense::Heard;
};

constexpr std::string_view sample =
    R"({"m_name":"\"Zoë\"\n\u0001\\","tick":639344448000000001,"share":0.1,"mood":7,"ids":[3,1],"children":[)"
    R"({"m_name":"","tick":-1,"share":2,"mood":0,"ids":[],"children":[]}]})";

TEST(Json, RoundTripsExactlyWithBaseFieldsFirst) {
    const auto family = fromJson<Family>(sample);
    EXPECT_EQ(family.tick, 639344448000000001);
    EXPECT_EQ(toJson(family), sample);
    EXPECT_EQ(toJson(fromJson<Family>(toJson(family, true))), sample);
}

TEST(Json, MissingKeysKeepDefaultsAndUnknownOnesAreIgnored) {
    const auto family = fromJson<Family>(R"({"mood":7,"pets":[1]})");
    EXPECT_EQ(family.m_name, "nobody");
    EXPECT_EQ(family.mood, eMood::Cross);
}

TEST(Json, RefusesWhatDoesNotFit) {
    const std::string cases[] = {"",
                                 "{",
                                 "[]",
                                 "null",
                                 R"({"tick":1.5})",
                                 R"({"ids":[4294967296]})",
                                 R"({"m_name":3})",
                                 R"({"children":[null]})",
                                 std::string(100'000, '[')};
    for (const std::string& text : cases)
        EXPECT_ANY_THROW(fromJson<Family>(text)) << text.substr(0, 40);
}

// A number that no member has, as a text changed by hand holds it, leaves the field as a new record has it, and the
// log says so; flags take any set of their members' bits.
TEST(Json, AnEnumNumberThatNoMemberHasLeavesTheField) {
    std::vector<std::string> warnings;
    const Subscription listening = Log::subscribe([&](const LogEntry& entry) {
        if (entry.type == LogEntry::Type::Warning)
            warnings.push_back(entry.message);
    });
    struct Case {
        std::string_view json;
        eMood mood;
        eSense senses;
        int warnings;
    };
    const Case cases[] = {
        {R"({"mood":0,"senses":0})", eMood::Calm, eSense::None, 0},
        {R"({"mood":7,"senses":11})", eMood::Cross, eSense{11}, 0},
        {R"({"mood":1,"senses":4})", eMood::Cross, eSense::Heard, 2},
        {R"({"mood":8,"senses":16})", eMood::Cross, eSense::Heard, 2},
        {R"({"mood":-1,"senses":-1})", eMood::Cross, eSense::Heard, 2},
        {R"({"mood":99,"senses":99})", eMood::Cross, eSense::Heard, 2},
        {R"({"mood":2147483647,"senses":2147483647})", eMood::Cross, eSense::Heard, 2},
        {R"({"mood":-2147483648,"senses":-2147483648})", eMood::Cross, eSense::Heard, 2},
    };
    for (const Case& test : cases) {
        warnings.clear();
        const auto senses = fromJson<Senses>(test.json);
        EXPECT_EQ(senses.mood, test.mood) << test.json;
        EXPECT_EQ(senses.senses, test.senses) << test.json;
        EXPECT_EQ(warnings.size(), test.warnings) << test.json;
    }
    warnings.clear();
    fromJson<Senses>(R"({"mood":99})");
    EXPECT_THAT(warnings, testing::ElementsAre("The saved eMood 99 is none of its members; it is now Cross"));
    EXPECT_ANY_THROW(fromJson<Senses>(R"({"mood":2147483648})"));
}

TEST(Fields, CopiesAreDeep) {
    const auto original = fromJson<Family>(sample);
    Family copy;
    copyFields(copy, original);
    EXPECT_EQ(toJson(copy), sample);
    EXPECT_NE(copy.children[0], original.children[0]);
}

} // namespace
