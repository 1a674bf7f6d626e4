/*
 * Plays on saves that hold values the tables do not know, and checks that the game mends or
 * reports them and that its screens still open. A case names a block, an edit to it and what must
 * be true once it is loaded. The parameterized test plays a new player forward, edits the stored
 * block between two runs, starts the game on it, runs the check and then walks through the lobby,
 * a battle and the idle mode. A case without a check expects an unreadable block instead. The last
 * test does the same walk with an unedited save and expects no word of a mend.
 */
#include "engine/platform/Preferences.h"
#include "game/common/GameHelper.h"
#include "game/server/data/CampaignDatas.h"
#include "game/server/data/InventoryDatas.h"
#include "game/server/data/LocalAFKData.h"
#include "game/server/data/PlayerDatas.h"
#include "game/server/data/RewardDatas.h"
#include "game/server/data/UnitDatas.h"
#include "game/server/packet/AllPackets.h"
#include "game/settings/AppSettings.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/CharacterTables.h"
#include "game/table/battle/StageTables.h"
#include "game/table/lobby/AccountTables.h"
#include "game/table/lobby/ShopTables.h"
#include "game/ui/lobby/LobbyTest.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

using Json = nlohmann::ordered_json;

// Reads the block as the running game holds it after loading, not the stored text, so the checks
// see the mended values.
template <class T>
T& saved() {
    return GameLocalProtocol::getData<T>();
}

// Saves whose blocks read but hold values that the tables cannot serve, as a player could make them inside the
// cipher. The lobby, its screens, a battle and the idle mode must open on them with no error.
class ChangedValues : public LobbyTest {
protected:
    // The waits give a screen time to build its lists, which is where a bad value would show as an
    // error. A soldier is sent out in the battle so that the line-up is used too, and the restart
    // leaves the battle to reach the idle mode from a fresh lobby.
    static constexpr auto screens = R"(tap BottomMenu/Shop
        wait 1
        tap Tabs/GoldTab
        tap Tabs/GemTab
        tap Tabs/GeneralTab
        tap Tabs/PackageTab
        wait 1
        back
        wait 1
        tap BottomMenu/Organize
        wait 1
        back
        wait 1
        tap BottomMenu/Hero
        wait 1
        back
        wait 1
        tap BottomMenu/Mission
        wait 1
        tap Tabs/WeeklyTab
        tap Tabs/AccountTab
        tap Tabs/SeasonTab
        wait 2
        back
        wait 1
        tap BottomMenu/Ranking
        wait 1
        back
        wait 1
        tap LeftMenu/UIAttendance
        wait 1
        back
        wait 1
        tap Menus/Account
        wait 1
        back
        wait 1
        tap QuickBattle
        wait 1
        tap UIStageWindow/Battle
        wait-for Fight
        tap Fight
        wait 8
        tap CommonMenu/Soldier[0]
        wait 10
        restart
        wait-for BottomMenu/Shop
        wait 3
        tap Menus/Afk
        wait-for Round/Start
        wait 2)";

    // Twelve stages won, and a little of everything else done, so that every block holds some of each kind of value.
    void startPlayer() {
        // The order matters: money comes before what is bought with it, and the draw before the
        // equipping. Twelve cleared stages make 13 the last open one, the number that the stage
        // cases expect.
        start({.clearedStages = 12, .gold = 2000, .gems = 300, .prepare = [] {
                   ask(Req_AddCurrency{.currencyType = eCurrency::Gold, .currencyValue = 100'000});
                   ask(Req_AddCurrency{.currencyType = eCurrency::Gem, .currencyValue = 10'000});
                   ask(Req_DrawEquipmentItem{.drawType = eEquipmentItemDrawType::Normal,
                                             .drawCount = eEquipmentItemDrawCount::Ten});
                   // The id is looked up when this request is made, after the draw has put
                   // equipment into the inventory.
                   ask(Req_EquipEquipment{.heroId = 1, .equipmentId = anEquipment()});
                   ask(Req_UpgradeHero{.heroId = 1});
                   // Gives the hero block a second member, which the case of a hero in no table
                   // edits.
                   ask(Req_BuyHero{.heroId = 2});
                   ask(Req_UpgradeSoldier{.soldierId = 1});
                   ask(Req_BuyGeneralShopItem{.itemShopIndex = 0});
                   ask(Req_BuySeasonPassExp{});
                   ask(Req_UnlockTreasureBag{});
                   ask(Req_GetAttendance{});
                   ask(Req_ReceiveAttendanceReward{});
                   // Comes last, so that the requests before it can have cleared a daily mission
                   // to claim.
                   ask(Req_ReceiveMissionReward{.missionClass = eMissionClass::Daily, .missionId = aClearMission()});
               }});
    }

    // Between two runs, as it is stored inside the cipher; then the game starts on it.
    // One that cannot be read is told in a box, which the player closes.
    void change(const std::string& block, const std::function<void(Json&)>& edit, bool isTold = false) {
        // Ends the run without starting a scene, so that the edit happens while no game is playing
        // that could save over it.
        session->restartIn({});
        const Crypto& pair = AESSettings::instance()->localData;
        // The type keeps the members in their stored order, so the edit is the only thing that
        // changes in the block's content.
        Json json = Json::parse(pair.decode(service<Preferences>().getString(block)));
        edit(json);
        service<Preferences>().setString(block, pair.encode(json.dump()));
        // The edited text has to be written out before the next run starts to read it.
        service<Preferences>().flush();
        // Starts from the first scene, because the loading of the blocks is what is under test. A
        // box about an unreadable block has to be closed before the lobby can come up.
        session->restartIn("Init");
        if (isTold)
            play("wait-for Boxes/Center \n back");
        waitForLobby();
    }

private:
    // The first piece of equipment held, in stored order, or 0 when there is none.
    static int anEquipment() {
        for (const auto& item : *saved<LocalItemData>().items())
            if (item->type().main == toInt(eItem::Equipment))
                return item->id();
        return 0;
    }
    // The first daily mission that is clear, or 0 when none is, in which case the claim names no
    // mission.
    static int aClearMission() {
        for (const auto& mission : *saved<LocalMissionData>().getMissions(eMissionClass::Daily))
            if (mission->isClear())
                return mission->id();
        return 0;
    }
};

// One change to one block, and what the game makes of it as it loads. Without a check, the change makes a block that
// cannot be read: it is told, and its text is kept.
struct Fault {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores. That is why -1 is written as Minus1.
    std::string name;
    // Serves both as the key in the preferences and as the name in the message about an unreadable
    // block.
    std::string block;
    // Gets the whole block, decoded and parsed, and changes it in place.
    std::function<void(Json&)> edit;
    // Runs once the lobby is up and before the screens are played. Left empty, it means that the
    // block cannot be read; a case that needs no check but does load must use playsOn instead.
    std::function<void()> expectMended;
};

// GoogleTest finds this by its argument's type and prints the case by name, not as raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

// The place is a JSON pointer, such as /m_heros/m_members/0/m_level. A misspelt member is added
// rather than refused, so the case would then test nothing: the place must match the saved layout.
std::function<void(Json&)> set(const std::string& place, Json value) {
    return [place, value](Json& json) { json[Json::json_pointer(place)] = value; };
}

// Splits the pointer into the parent and its last part: for /m_stageStatus/m_lastOpenStageId, the
// member is erased from m_stageStatus. The last part must be a member's name, as an array element
// cannot be erased by text.
std::function<void(Json&)> drop(const std::string& place) {
    return [place](Json& json) {
        const Json::json_pointer pointer(place);
        json[pointer.parent_pointer()].erase(pointer.back());
    };
}

LocalStageStatus& stageStatus() {
    return *saved<LocalStageData>().stageStatus();
}

// The soldiers' line-ups are entry 1 of the stored list and the towers' are entry 0, which is why
// the sit cases edit /m_organizesList/1.
std::shared_ptr<LocalOrganize> linedUpSoldiers() {
    return saved<LocalOrganizeData>().findOrganizes(eEntity::Soldier)->getPreset(0);
}

// What the game copes with as it is.
void playsOn() {}

// The stage ids that were seen to crash the lobby, in the two places that hold them.
std::vector<Fault> stagesInNoTable() {
    std::vector<Fault> faults;
    // Values just below the table, past its end and at the lowest an int can hold. With two fields
    // for each of the four, this makes eight cases.
    for (const auto& [name, value] : {std::pair{"Minus1", -1}, {"99", 99}, {"9999", 9999}, {"Lowest", INT_MIN}}) {
        // The mended id is 13, the stage after the twelve that were won, so no progress is lost.
        faults.push_back({fmt::format("LastOpenStageInNoTable_{}", name), "Stage",
                          set("/m_stageStatus/m_lastOpenStageId", value),
                          [] { EXPECT_EQ(stageStatus().lastOpenStageId(), 13); }});
        faults.push_back({fmt::format("PlayingStageInNoTable_{}", name), "Stage",
                          set("/m_stageStatus/m_playingStageId", value),
                          [] { EXPECT_EQ(stageStatus().playingStageId(), 13); }});
    }
    return faults;
}

// Numbers that no member of their enum has: each field is then as a new game has it. The idle mode's state was seen to
// keep the idle mode shut for good.
std::vector<Fault> enumsOfNoMember() {
    std::vector<Fault> faults;
    // A small number such as 3 stands beside the extremes, so a mend that only catches negative or
    // huge values is not enough.
    for (const auto& [name, value] : {std::pair{"Minus1", -1}, {"3", 3}, {"99", 99}, {"Highest", INT_MAX}}) {
        faults.push_back({fmt::format("IdleStateOfNoMember_{}", name), "AFK", set("/m_status", value),
                          [] { EXPECT_EQ(saved<LocalAFKData>().status(), LocalAFKData::eStatus::EnablePlay); }});
        // The same numbers go to a second enum in another block, one level deeper, to show that
        // nested fields are mended as well.
        faults.push_back({fmt::format("StageLayoutOfNoMember_{}", name), "Game",
                          set("/m_gameOption/m_stageLayout", value),
                          [] { EXPECT_EQ(saved<LocalGameData>().gameOption()->stageLayout(), eStageLayout::A); }});
    }
    return faults;
}

// The list is built before a test runs, when no game is booted. Anything that comes from a table
// or a save must therefore be looked up inside the lambdas, not while a case is written down.
std::vector<Fault> faults() {
    std::vector<Fault> all = stagesInNoTable();
    std::ranges::move(enumsOfNoMember(), std::back_inserter(all));
    std::vector<Fault> others{
        {"LastOpenStageDropped", "Stage", drop("/m_stageStatus/m_lastOpenStageId"),
         [] { EXPECT_EQ(stageStatus().lastOpenStageId(), 13); }},
        {"LastClearedStagePastTheTable", "Stage", set("/m_stageStatus/m_lastClearStageId", 9999),
         [] { EXPECT_EQ(stageStatus().lastClearStageId(), 12); }},
        {"LastClearedStageBelowTheTable", "Stage", set("/m_stageStatus/m_lastClearStageId", -5),
         [] { EXPECT_EQ(stageStatus().lastClearStageId(), 12); }},
        {"PlayingDifficultyOfNoStage", "Stage", set("/m_stageStatus/m_playingDifficulty", 9),
         [] { EXPECT_EQ(stageStatus().playingDifficulty(), eStageDifficulty::Easy); }},
        {"HeroLevelZero", "Hero", set("/m_heros/m_members/0/m_level", 0),
         [] { EXPECT_EQ(saved<LocalHeroData>().findHero(1)->level(), 1); }},
        {"HeroLevelPastTheTable", "Hero", set("/m_heros/m_members/0/m_level", 9999),
         [] { EXPECT_EQ(saved<LocalHeroData>().findHero(1)->level(), tableOf<HeroUpgradeTable>().getMaxLevel(1)); }},
        {"HeroLevelAsText", "Hero", set("/m_heros/m_members/0/m_level", "2"), {}},
        {"HeroInNoTable", "Hero", set("/m_heros/m_members/1/m_id", 99),
         [] { EXPECT_EQ(saved<LocalHeroData>().heros()->memberCount(), 1); }},
        {"HeroesEmptied", "Hero", set("/m_heros/m_members", Json::array()),
         [] { EXPECT_TRUE(saved<LocalHeroData>().getSelectHero()); }},
        {"SoldierLevelPastTheTable", "Soldier", set("/m_soldiers/m_members/0/m_level", 9999),
         [] {
             // The level is cut to the highest that this soldier can have, not set back to the
             // first, so 9999 costs the player nothing.
             const auto& soldier = *saved<LocalSoldierData>().soldiers()->getFirstMember();
             EXPECT_EQ(soldier.level(), soldier.getMaxLevel());
         }},
        {"ChapterRewardFlagsEmptied", "Chapter", set("/m_chapters/m_members/0/m_receivedRewards", Json::array()),
         [] { EXPECT_FALSE(saved<LocalChapterData>().findChapter(1)->isReceivedReward(2)); }},
        {"ChapterRewardFlagsDropped", "Chapter", drop("/m_chapters/m_members/1/m_receivedRewards"),
         [] { EXPECT_FALSE(saved<LocalChapterData>().findChapter(2)->isReceivedReward(2)); }},
        {"ChapterRewardFlagsAsText", "Chapter", set("/m_chapters/m_members/0/m_receivedRewards", "x"), {}},
        {"ClearedDifficultyBelowNone", "Chapter",
         set("/m_chapters/m_members/0/m_stageProgresses/m_members/0/m_lastClearDifficulty", -1),
         [] {
             // The value below the first member becomes None, so the stage counts as not cleared.
             const auto progress = saved<LocalChapterData>().findChapter(1)->getStageProgress(1);
             EXPECT_EQ(progress->lastClearDifficulty(), eStageDifficulty::None);
         }},
        {"StageProgressInNoTable", "Chapter", set("/m_chapters/m_members/0/m_stageProgresses/m_members/0/m_id", 9999),
         [] {
             // Asking for the unknown stage must still give an object to read from, and one whose
             // reward is unclaimed.
             EXPECT_FALSE(
                 saved<LocalChapterData>().findChapter(1)->getStageProgress(9999)->isReceivedFirstClearReward());
         }},
        {"LineUpUnitInNoTable", "Organize", set("/m_organizesList/0/m_presets/0/m_slots/0/id", 9999),
         [] { EXPECT_FALSE(saved<LocalOrganizeData>().findOrganizes(eEntity::Tower)->isRegisted(9999)); }},
        {"LineUpSitPastTheFour", "Organize", set("/m_organizesList/1/m_presets/0/m_slots/0/sit", 99),
         [] { EXPECT_EQ(linedUpSoldiers()->findId(0), 1); }},
        {"LineUpSitOnePastTheFour", "Organize", set("/m_organizesList/1/m_presets/0/m_slots/0/sit", 4),
         [] { EXPECT_EQ(linedUpSoldiers()->findId(0), 1); }},
        {"LineUpSitOfNone", "Organize", set("/m_organizesList/1/m_presets/0/m_slots/0/sit", -1),
         [] { EXPECT_EQ(linedUpSoldiers()->findId(0), 1); }},
        {"LineUpSitTakenTwice", "Organize",
         [](Json& json) {
             // Adds a second slot for sit 0, which soldier 1 already has. The nested braces of
             // name and value pairs make one JSON object.
             json["m_organizesList"][1]["m_presets"][0]["m_slots"].push_back({{"id", 2}, {"sit", 0}});
         },
         [] {
             // The slot that is listed first keeps the sit, and soldier 2 is found in sit 1, so
             // neither is lost.
             EXPECT_EQ(linedUpSoldiers()->findId(0), 1);
             EXPECT_EQ(linedUpSoldiers()->findId(1), 2);
         }},
        {"OfferOfAnItemInNoTable", "Shop", set("/m_generalShop/m_items/0/m_itemId", 9999),
         [] {
             // Offer 0 still knows its shop row, so its item must again be the one which that row
             // names.
             const auto offer = saved<LocalShopData>().generalShop()->getItem(0);
             EXPECT_EQ(offer->itemId(), rowOf<GeneralShopRow>(offer->generalShopId())->itemId());
         }},
        {"PackageIdAsText", "Shop", set("/m_packageShop/m_items/0/m_packageShopId", "1"), {}},
        {"PackageIdDropped", "Shop",
         [](Json& json) {
             // One on offer for a time, as the lobby shows those.
             for (Json& item : json["m_packageShop"]["m_items"])
                 if (item["m_coolTime"] != 0)
                     return (void)item.erase("m_packageShopId");
             // Reached only when no package matched. Without it the case would pass with an
             // unchanged save. FAIL needs a function that returns nothing, hence the cast to void
             // on the return above.
             FAIL() << "no package is on offer for a time";
         },
         [] { EXPECT_FALSE(saved<LocalShopData>().packageShop()->findItem(0)); }},
        {"SeasonPassLevelBelowTheLadder", "SeasonPass", set("/m_seasonPass/m_level", -1),
         [] { EXPECT_EQ(saved<LocalSeasonPassData>().seasonPass()->level(), 1); }},
        {"SeasonPassExperienceBelowZero", "SeasonPass", set("/m_seasonPass/m_exp", -1),
         [] { EXPECT_EQ(saved<LocalSeasonPassData>().seasonPass()->exp(), 0); }},
        {"AccountLevelPastTheTable", "Game", set("/m_accountLevel", 9999),
         [] { EXPECT_EQ(saved<LocalGameData>().accountLevel(), tableOf<AccountUpgradeTable>().maxLevel()); }},
        {"MissionInNoTable", "Mission", set("/m_dailyMissions/m_members/0/m_id", 9999),
         [] { EXPECT_FALSE(saved<LocalMissionData>().getMissions(eMissionClass::Daily)->isExistMember(9999)); }},
        {"MissionsOfAnotherClass", "Mission", set("/m_weeklyMissions/m_missionClass", 0),
         [] {
             // The block says class 0, but the place it is stored in decides: it has to come back
             // as the weekly one.
             EXPECT_EQ(saved<LocalMissionData>().getMissions(eMissionClass::Weekly)->missionClass(),
                       eMissionClass::Weekly);
         }},
        {"DailyMissionsEmptied", "Mission", set("/m_dailyMissions/m_members", Json::array()),
         [] {
             // An emptied list is filled up again from the table, with one mission for each row.
             EXPECT_EQ(saved<LocalMissionData>().getMissions(eMissionClass::Daily)->memberCount(),
                       GameTableHelper::instance()
                           .getTable(GameHelper::missionClassToTable(eMissionClass::Daily))
                           ->rowCount());
         }},
        {"SeasonPassInNoTable", "SeasonPass", set("/m_seasonPass/m_id", 9999),
         [] { EXPECT_EQ(saved<LocalSeasonPassData>().seasonPass()->level(), 2); }},
        {"SeasonRewardLevelsOffTheLadder", "SeasonPass",
         set("/m_seasonPass/m_receivedFreeRewardLevels", Json::array({9999, -1})), playsOn},
        {"EquipmentInNoTable", "Item", set("/m_items/m_items/0/m_id", 9999), playsOn},
        {"EquipmentLevelPastTheTable", "Item", set("/m_items/m_items/0/m_level", 9999), playsOn},
        {"HeroWearsWhatIsNotHeld", "Hero", set("/m_heros/m_members/0/m_equipmentIds/0", 9999), playsOn},
        {"AttendanceDayPastTheMonth", "Attendance", set("/m_attendance/m_lastReceiveDay", 99),
         [] { EXPECT_EQ(saved<LocalAttendanceData>().attendance()->lastReceiveDay(), Define::MAX_ATTENDANCE_DAY); }},
        {"AttendanceDayBelowNone", "Attendance", set("/m_attendance/m_lastReceiveDay", -1),
         [] { EXPECT_EQ(saved<LocalAttendanceData>().attendance()->lastReceiveDay(), 0); }},
        {"ChapterInNoTable", "Chapter", set("/m_chapters/m_members/0/m_id", 9999), playsOn},
        {"WeeklyMissionsDropped", "Mission", drop("/m_weeklyMissions"),
         [] {
             // Here the whole member is gone, not just its contents, so both the class and the
             // missions have to be made anew.
             const auto& missions = *saved<LocalMissionData>().getMissions(eMissionClass::Weekly);
             EXPECT_EQ(missions.missionClass(), eMissionClass::Weekly);
             EXPECT_EQ(missions.memberCount(), GameTableHelper::instance()
                                                   .getTable(GameHelper::missionClassToTable(eMissionClass::Weekly))
                                                   ->rowCount());
         }},
        {"SoldiersEmptied", "Soldier", set("/m_soldiers/m_members", Json::array()), playsOn},
        {"ChaptersEmptied", "Chapter", set("/m_chapters/m_members", Json::array()), playsOn},
        {"TreasureBagsEmptied", "AFK", set("/m_treasureBags/m_treasureBags", Json::array()),
         [] {
             // Asks for the bag with the highest index, as that one is there only if the emptied
             // list was filled to its full length.
             EXPECT_NO_THROW(saved<LocalAFKData>().treasureBags()->getTreasureBag(Define::MAX_AFK_TREASURE_BAG - 1));
         }},
    };
    std::ranges::move(others, std::back_inserter(all));
    return all;
}

// Joins the fixture that makes and edits the save with one case from the list.
class ChangedValue : public ChangedValues, public testing::WithParamInterface<Fault> {};

TEST_P(ChangedValue, IsMendedOrToldAndTheScreensOpen) {
    const Fault& fault = GetParam();
    startPlayer();
    // The failure is logged while the game loads inside the change, so it has to be announced
    // before that.
    if (!fault.expectMended)
        session->expectFailure(fmt::format("The saved block {} cannot be read", fault.block));
    change(fault.block, fault.edit, !fault.expectMended);
    // Checked before the screens are played, as playing changes the save. An unreadable block must
    // instead be kept under a key of its own: for Hero, that is Hero.damaged-1.
    if (fault.expectMended)
        fault.expectMended();
    else
        EXPECT_TRUE(service<Preferences>().hasKey(fault.block + ".damaged-1"));
    // Runs for unreadable blocks too, so what the game puts in their place must also be playable.
    play(screens);
}

// Names the tests after their cases instead of by number, so a case can be picked out by a filter.
INSTANTIATE_TEST_SUITE_P(Faults, ChangedValue, testing::ValuesIn(faults()),
                         [](const auto& info) { return info.param.name; });

// What was played, bought and won is loaded as it was saved, with no word of a mend.
TEST_F(ChangedValues, ASoundSaveIsLeftAsItIs) {
    startPlayer();
    // Plays the whole walk first, so that the save holds what real play leaves behind and not just
    // what the requests made.
    play(screens);
    session->restart();
    // The log is the run's: this hears the loading of the save.
    std::vector<std::string> mends;
    // Set up after the restart and before the wait for the lobby, so it is there while the save
    // loads. It is declared after the list it fills, so it is gone before the list is.
    const Subscription listening = Log::subscribe([&](const LogEntry& entry) {
        if (entry.type == LogEntry::Type::Warning && entry.message.starts_with("The saved "))
            mends.push_back(entry.message);
    });
    waitForLobby();
    // Compares the list itself rather than its size, so a failing run prints the mends it heard.
    EXPECT_THAT(mends, testing::IsEmpty());
}

} // namespace
} // namespace Game
