/*
 * Checks the texts built from the string table: plain lookups by code or id, mission descriptions
 * and card effect sentences. Each case loads its own strings, mostly through english(), and
 * compares whole sentences, so a changed placeholder order or number format shows up. load() sets
 * the language to English each time, so a test of another language must switch after it and
 * initialise again.
 */
#include "SmallTables.h"
#include "game/table/battle/SkillTables.h"
#include "game/table/lobby/MissionTables.h"
#include "game/text/StringHelper.h"

namespace Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct LocalizedTextTest : SmallTables {
    // Each is "code text"; ids count from 1.
    static std::vector<std::string> english(std::vector<std::string> texts) {
        // "a x" becomes "1 a - x": the dash fills the column that precedes English. Only the first
        // blank is used for this, so each entry needs one, and blanks inside the text must be
        // written as "~".
        for (int id = 0; std::string & text : texts)
            text = fmt::format("{} {}", ++id, text.insert(text.find(' '), " -"));
        return texts;
    }
};

TEST_F(LocalizedTextTest, ReadsTheColumnOfTheCurrentLanguage) {
    // The first row spells its line break as a backslash and an n, which comes out as a real one.
    // The second row has no English cell.
    load({{eTable::String, {"1 minute_second bun {0}m\\n{1}s", "2 short korean"}}});
    EXPECT_THAT(takeFailures(), Contains("Failed parse string table, id 2, code short"));
    EXPECT_EQ(StringHelper::toLeftTime(0, 0, 5, 42), "5m\n42s");
    // With no minutes left, the bare seconds are returned without the format string.
    EXPECT_EQ(StringHelper::toLeftTime(0, 0, 0, 42), "42");
    // Both codes give an empty text, but only the absent one is a failure now. The code of the
    // incomplete row is still known, and its own failure was taken above.
    EXPECT_EQ(StringHelper::get("short") + StringHelper::get("absent"), "");
    EXPECT_THAT(takeFailures(), ElementsAre("Failed find string code absent"));

    LanguageHelper::setLanguage(eLanguage::Kr);
    // Calling load() here would set the language back to English.
    helper().initialize({});
    EXPECT_EQ(StringHelper::get(1), "bun");

    const auto loadTwins = [&] { load({{eTable::String, english({"a x", "a y"})}}); };
    EXPECT_THAT(loadTwins, testing::ThrowsMessage<AssetError>(HasSubstr(":3: code \"a\" is already on line 2")));
}

TEST_F(LocalizedTextTest, StageMissionsNameWhatTheyAsk) {
    // The cells after the count choose the sentence: none set means any stage, 2 in the next cell
    // names the difficulty Normal, and 12 in the one after names a stage. Stage 12 is number 4 of
    // chapter 2, hence 2-4, and its difficulty cell of 0 reads as Easy.
    load({{eTable::String, english({"mission_clear_any_stage any:{0}", "mission_clear_difficulty_stage {0}:{1}",
                                    "mission_clear_stage {0}/{1}", "stage_name {0}-{1}", "difficulty_easy Easy",
                                    "difficulty_normal Normal"})},
          {eTable::Stage, {"12 2 4" + zeros(9)}},
          {eTable::DailyMission, {"1 2 3 0 0 0", "2 2 3 2 0 0", "3 2 3 0 12 0"}}});
    for (const auto& [id, text] : {std::pair(1, "any:3"), {2, "Normal:3"}, {3, "2-4/Easy"}})
        EXPECT_EQ(StringHelper::getMissionDesc(*helper().getRow<MissionRow>(eTable::DailyMission, id)), text);
}

TEST_F(LocalizedTextTest, StatEffectsReadAsSentences) {
    // Each pair holds the effect cells of a card and the sentence expected from them. The last
    // cell set to 1 makes the value a percentage, but Evade and the cast chance show a percent
    // sign even with 2. The last case has a stat without a sentence, and the failure text itself
    // becomes the description.
    const std::pair<const char*, const char*> cases[] = {{"1 0 0 0 1 10 2", "Hero MaxHP +10"},
                                                         {"1 0 1 0 1 -3.5 1", "Knight MaxHP -3.5%"},
                                                         {"1 1 1 7 3 0 2", "Slash Evade 0%"},
                                                         {"1 2 1 7 81 5 2", "Knight casts Slash +5%"},
                                                         {"1 3 1 0 1 20 1", "share Hero MaxHP +20%"},
                                                         {"1 0 0 0 61 1 2", "become Knight"},
                                                         {"1 0 0 0 104 1 2", "Failed find type AreaRadius2"}};
    std::vector<std::string> cards;
    // Ids follow the order of the cases, counting from 1, and the loop at the end relies on that
    // to match cards with texts.
    for (const auto& [effect, text] : cases)
        cards.push_back(fmt::format("{} 0 0 2 1{} {} 1", cards.size() + 1, zeros(7), effect));
    load({{eTable::String, english({"knight Knight", "slash Slash", "hero Hero", "max_health MaxHP", "evade Evade",
                                    "attack_chance Chance", "area_range Area", "se_desc_ability {0}~{1}~{2}",
                                    "se_desc_attack_chance {0}~casts~{1}~{2}", "se_desc_transform become~{0}",
                                    "se_desc_card_proportion share~{0}~{1}~{2}"})},
          {eTable::Hero, {"1 1" + zeros(11)}},
          {eTable::Skill, {"7 2" + zeros(16)}},
          {eTable::Card, cards}});
    for (int id = 0; const auto& [effect, text] : cases)
        EXPECT_EQ(rowOf<CardRow>(++id)->getDescription(), std::string(text) + "\n");
}

} // namespace
} // namespace Game
