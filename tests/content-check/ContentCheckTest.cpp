/*
 * Lays faults over single assets of the game and expects the content checker to report them at the
 * right place. A test first changes tables with setCell or whole assets with writeAsset, then
 * calls breaches, which checks the changed content together with a small source tree of its own.
 * All changes must be in place before that call. Most tests look for fragments among the messages
 * and tolerate others, because one fault can break several rules.
 */
#include "content-check/ContentCheck.h"

#include "game/map/MapData.h"
#include "support/EngineTest.h"

namespace ContentCheck {
namespace {

using namespace Engine;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::StartsWith;

// The game's own content, with faults laid over it.
struct ContentCheckTest : Testing::EngineTest {
    void setCell(std::string_view table, int line, std::string_view column, std::string_view text) {
        const std::string file = fmt::format("Table/{}Table.tsv", table);
        const std::string source = service<Resources>().readText(file).value();
        auto lines = split(source, '\n');
        const auto header = split(lines[0], '\t');
        auto cells = split(lines.at(line - 1), '\t');
        // An unknown column finds the end of the header, and at() then throws unless the row is
        // longer than the header.
        cells.at(std::ranges::find(header, column) - header.begin()) = text;
        const std::string changed = fmt::format("{}", fmt::join(cells, "\t"));
        lines[line - 1] = changed;
        writeAsset(file, fmt::format("{}", fmt::join(lines, "\n")));
    }

    // The code goes into a temporary tree, so the game's real sources play no part. Failures
    // raised by the broken content are expected and taken off the list.
    std::vector<std::string> breaches(std::string_view code = "") {
        m_code.write("src/game/Code.cpp", code);
        auto found = run(m_code.path() / "src");
        takeFailures();
        return found;
    }

    TempFolder m_code;
};

TEST_F(ContentCheckTest, FindsBrokenRoadsAndAQuadTreeThatDoesNotFit) {
    auto map = fromJson<Game::MapData>(service<Resources>().readText("Map/Stage1-1.json").value());
    map.m_mapPointData.wayPointDatas.back()->nextIds.push_back(1001);
    map.m_dijkstraPathTable.setValue(101, 1, 0);
    map.m_mapBoundaryData.size.x = 30;
    writeAsset("Map/Stage1-1.json", toJson(map));
    writeAsset("Scene/Narrow.xml", R"(<Scene><Object name="Tree"><GameQuadTreeHelper m_regionCollider="Region"/>
        <Object name="Region"><CuboidCollider size="200 10 1"/></Object></Object></Scene>)");
    const auto found = breaches();
    for (const char* message : {"is not mirrored", "run in a circle", "no route from", "smaller than the camera"})
        EXPECT_THAT(found, Contains(AllOf(StartsWith("Map/Stage1-1.map"), HasSubstr(message))));
    for (const char* message : {"not square", "too large", "does not cover"})
        EXPECT_THAT(found, Contains(AllOf(StartsWith("Scene/Narrow.xml"), HasSubstr(message))));
}

TEST_F(ContentCheckTest, NamesThePlaceOfEveryBrokenCell) {
    // Table, line, column, new text and a fragment of the breach. No table and line occur together
    // twice, so no fault overwrites another. All faults are laid before a single run, so one
    // broken cell must not hide the rest.
    const std::tuple<const char*, int, const char*, const char*, const char*> faults[] = {
        {"Tower", 2, "orderMineral", "cheap", "\"orderMineral\" is not an integer"},
        {"MonsterLevel", 2, "health", "10.5", "health \"10.5\" is not an integer"},
        {"GameSetting", 2, "value", "1.5", "is not an integer"},
        {"Monster", 2, "attackType", "7", "is not an eAttackType"},
        {"Mine", 1, "modelId", "modelId\textra", "the header has 3 columns, the game reads 2"},
        {"Castle", 2, "modelId", "0\t0", "5 cells under a header of 4"},
        {"Hero", 2, "skillTriggerIds", "0,987654", "987654 is not a SkillTrigger row"},
        {"Wave", 2, "phase2", "987654,1", "phase2 987654 is not a Monster row"},
        {"Wave", 3, "spawnMapPointId", "102", "Map/Stage1-1.map has no spawn point 102"},
        {"Soldier", 2, "spriteId", "20001", "is a Sound, not a Sprite"},
        {"Resource", 3, "filename", "Nowhere", "there is no asset"},
        {"HeroUpgrade", 4, "level", "4", "level 4 should be 3"},
        {"TutorialStep", 3, "nextId", "101", "never ends"},
        {"SeasonPass", 3, "startDate", "2024-04-02", "does not start on the day after"},
        {"StageDifficulty", 2, "timeToWaitNextWave", "9999", "early-call reward negative"},
        {"Attendance", 2, "rewardId", "1", "exists only in battle"},
        {"Attendance", 3, "rewardId", "15", "no enhancement spends"},
        {"Card", 2, "stat1", "104", "has no description"},
        {"Monster", 3, "modelId", "40101", "has no MonsterModel"},
        {"Soldier", 3, "bulletId", "103", "needs a launcher"},
        {"Bullet", 2, "modelId1", "45004", "has no Arrow2D"},
        {"TowerUpgrade", 2, "attackSpeed", "6", "no time to aim"},
        {"Skill", 2, "effectId1", "46601", "has no SkillEffect"},
        {"String", 2, "En", "", "has no En text"},
    };
    for (const auto& [table, line, column, text, message] : faults)
        setCell(table, line, column, text);
    const auto found = breaches();
    for (const auto& [table, line, column, text, message] : faults)
        EXPECT_THAT(
            found, Contains(AllOf(StartsWith(fmt::format("Table/{}Table.tsv:{}: ", table, line)), HasSubstr(message))));
}

TEST_F(ContentCheckTest, WhatDoesNotLoadIsABreach) {
    setCell("Stage", 3, "id", "1");
    writeAsset("Settings/GameSettings.xml", "<GameSettings\n");
    EXPECT_THAT(breaches(), testing::ElementsAre(StartsWith("Settings/GameSettings.xml:"),
                                                 "Table/StageTable.tsv:3: id 1 is already on line 2"));
}

TEST_F(ContentCheckTest, ChecksTemplatesAndSettings) {
    writeAsset("UI/Broken.xml", "<Object name='Broken'>\n<NoSuchComponent/></Object>");
    // Well-formed but empty, so the breach names a missing setting and has no line number.
    writeAsset("Settings/GameSettings.xml", "<GameSettings/>");
    EXPECT_THAT(breaches(), IsSupersetOf({StartsWith("UI/Broken.xml:2: "),
                                          StartsWith("Settings/GameSettings.xml: cloudFileName")}));
}

TEST_F(ContentCheckTest, ChecksModelsAndEffects) {
    // The Attack clip lasts 2 s and carries no event, and no Walk clip is given here, which
    // accounts for the first three messages below.
    writeAsset("Model/Unit/ArcherModel.xml", R"(<Object use="Model/Kit/Soldier">
        <SoldierModel m_bulletLauncher="."/><GameBowBulletLauncher2D m_firePoint="Aim"/>
        <Edit path="Figure"><Skeleton><clips><Clip name="Attack" length="2"/></clips></Skeleton></Edit>
        <Edit path="Health" scale="2"/></Object>)");
    writeAsset("Effect/Skill/Riposte.xml", R"(<Object><SkillEffect m_particleSystems="." m_damageDelay="9"/>
        <ParticleEmitter/></Object>)");
    const auto found = breaches();
    for (const char* message : {"has no Walk clip", "exactly one Attack event", "does not last 1 s", "not turned up",
                                "unflipped m_healthHudParent", "is not a child", "over before it deals its damage"})
        EXPECT_THAT(found, Contains(HasSubstr(message)));
}

TEST_F(ContentCheckTest, FindsWhatATemplateLeavesUnbound) {
    // The text is inactive, yet its unknown string code must be reported.
    writeAsset("UI/A.xml", "<Object><Object use='UI/Kit/Text' active='false' m_stringCode='no_such_code'/></Object>");
    writeAsset("UI/B.xml", "<Object use='UI/Kit/Button' onClick='UIItem.onDesc'/>");
    writeAsset("UI/C.xml", "<Object use='UI/Kit/Button' sprite='Art/UI/Nothing'/>");
    writeAsset("UI/Hud/UIDamageHud.xml", "<Object><UIDamageHud/></Object>");
    EXPECT_THAT(breaches(),
                IsSupersetOf({StartsWith("UI/A.xml: "), StartsWith("UI/B.xml:1: "), StartsWith("UI/C.xml:1: "),
                              StartsWith("UI/Hud/UIDamageHud.xml: no template binds UIDamageHud.m_value")}));
}

TEST_F(ContentCheckTest, FindsWhatTheLobbyHasNoPlaceFor) {
    setCell("Stage", 41, "chapterId", "5");
    setCell("AdditionalMissionReward", 5, "rewardType", "1");
    // Cuts the table after its first line break, leaving a valid header without rows.
    const std::string towers = service<Resources>().readText("Table/TowerTable.tsv").value();
    writeAsset("Table/TowerTable.tsv", towers.substr(0, towers.find('\n') + 1));
    const auto found = breaches();
    for (const char* breach : {"Table/StageTable.tsv:41: chapter 5 has no node on the world map",
                               "Table/TowerTable.tsv: has no rows", "Bonuses has 3 slots for 4 Daily bonuses"})
        EXPECT_THAT(found, Contains(HasSubstr(breach)));
}

TEST_F(ContentCheckTest, EveryOfferedLanguageHasAName) {
    // Takes the name of one language away. The breach points at StringHelper.cpp although the
    // temporary tree holds only Code.cpp, so it cannot come from scanning that tree.
    setCell("String", 53, "code", "language_gone");
    EXPECT_THAT(breaches(), Contains(StartsWith("src/game/text/StringHelper.cpp: It has no name")));
}

TEST_F(ContentCheckTest, FindsTheTextsAndSoundsThatCodeNames) {
    auto found = breaches(R"(constexpr int ding = 987654;
        StringHelper::get(isRich(a, b) ? "gold" : "no_such_code", "an argument");
        // StringHelper::get("in_a_comment");
        sounds.playSingle(ding); sounds.playBgm(1); sounds.playSingle(row->sfxId());)");
    // Drops the breaches of assets, so that ElementsAre can be exact about those of the code.
    std::erase_if(found, [](const std::string& breach) { return !breach.starts_with("src/"); });
    EXPECT_THAT(found, testing::ElementsAre("src/game/Code.cpp:2: \"no_such_code\" is not in the string table",
                                            "src/game/Code.cpp:4: 987654 is not a Sound row"));
}

} // namespace
} // namespace ContentCheck
