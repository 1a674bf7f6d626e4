/*
 * Plays the weekly ranking against a database file or a Redis server, from entering points to
 * claiming last week's reward. Peers are registered through the game's own helper, and the week is
 * ended by moving the game's clock. Many of the cases are about failure: a database that is lost,
 * refuses, stays silent or holds text that cannot be read must be reported on the window, and must
 * neither pay a reward nor count an entry. The database can be exchanged while the game runs, and
 * a restart brings back the one from the options.
 */
#include "engine/platform/database/SqliteBackend.h"
#include "engine/platform/services/Analytics.h"
#include "game/server/ranking/GameFireBaseDataBaseHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/lobby/LobbyTest.h"
#include "game/ui/lobby/ranking/UIRankingMyStatus.h"
#include "game/ui/lobby/ranking/UIRankingScrollView.h"
#include "playtest/Targets.h"
#include "support/RedisServer.h"
#include "zelnor/store/PrefsHelper.h"
#include "zelnor/store/PrefsKey.h"
#include "zelnor/ui/scroll/UIScrollItem.h"

#include <thread>

namespace Game {
namespace {

using namespace std::chrono_literals;

class RankingWindow : public LobbyTest {
protected:
    RankingWindow() { options.playerName = "Wren"; }

    void open() { play("tap BottomMenu/Ranking \n wait 1 \n wait-for !Waiting"); }
    // The identity is made from the points, so peers of one test need different points. The wait
    // gives the registration time to finish before the next step, and needs a session that has
    // been started.
    void addPeer(std::string name, int point) {
        FirebaseRankData entry;
        entry.setUuid(fmt::format("peer-{}", point));
        entry.setUserName(std::move(name));
        entry.setPoint(point);
        GameFireBaseDataBaseHelper::instance().registRank(entry, false, {});
        session->wait(0.5f);
    }
    // Nothing can be opened below /dev/null, so requests made from here on fail.
    static void loseDatabase() {
        FirebaseDatabaseHelper::instance().open(DatabaseAddress::parse("/dev/null/ranking.db"));
    }
    // Leaves the window open, with the first place of last week to claim.
    void winAWeek() {
        start({.clearedStages = 7});
        open();
        // The player enters alone and so takes the first place. Seven days later on the game's
        // clock that week is the last one.
        play("tap Enter \n wait 1 \n advance-clock 7d \n wait-for LastWeek/Claim 5 \n wait 1");
    }
};

// The player's points lie between 90000 and 3, which makes rank 2. The third row shows no rank
// text, while the fourth does. After the week the list and the current points are empty again, and
// second place pays 120 gems, once: neither the claim nor the menu's dot is back after the
// restart.
TEST_F(RankingWindow, PointsAreEnteredAndRewardedOnceAfterTheWeek) {
    start({.clearedStages = 7});
    addPeer("Hazel", 90000);
    addPeer("<size=200><color=#ff0000>Big</color>\nand a name that goes on far too long</size>", 3);
    addPeer("Old Oakhart", 2);
    addPeer("Rowan", 1);
    open();
    play("expect Mine/NotEntered \n tap Enter \n wait 1 \n expect-text Entry[1]/Name Wren \n expect-text Mine/Rank 2");
    play("expect !Entry[2]/Rank \n expect-text Entry[3]/Rank 4 \n expect Update");
    const auto name = GameUIHelper::getInstance()
                          ->getCurrentWindow()
                          ->object()
                          .getAllInChildren<UIScrollItem>()
                          .at(2)
                          ->object()
                          .getAllInChildren<Label>()
                          .at(0);
    // The third row carries the name made of tags. They have to appear as plain letters, the line
    // break as a space, and the long rest cut with an ellipsis.
    EXPECT_TRUE(name->text.starts_with("<size=200><color=#ff0000>Big</color> and"));
    EXPECT_TRUE(!name->isRich && name->hasEllipsis);
    shoot("ranking");
    play("tap Help \n wait 0.5");
    shoot("ranking-info");
    play("back \n advance-clock 7d \n wait-for LastWeek/Claim 5 \n wait 1 \n expect !Entry \n expect-text Current 0");
    shoot("ranking-reward");
    play("tap LastWeek/Claim \n wait 3 \n expect Enter \n expect-text Gem/Value 120");

    restart();
    open();
    play("expect !LastWeek \n expect !BottomMenu/Ranking/Dot");
    EXPECT_EQ(held(eCurrency::Gem), 120);
}

// The row of the player is drawn differently once entered, so legibility is checked in both
// states, with the player at rank 2 between 90000 and 40.
TEST_F(RankingWindow, EveryRowReadsBeforeAndAfterThePlayerEnters) {
    start({.clearedStages = 7});
    for (const auto& [name, point] : {std::pair{"Hazel", 90000}, {"Old Oakhart", 40}, {"Rowan", 2}, {"Bramble", 1}})
        addPeer(name, point);
    open();
    play("expect Mine/NotEntered \n expect-legible");
    shoot("ranking-unplaced");
    play("tap Enter \n wait 1 \n expect-text Mine/Rank 2 \n expect-legible");
}

// The claim is first marked in the ranking and paid only if that succeeds, so without a database
// no gems arrive. A hundred frames without Waiting show that the failed read is not tried again.
// The restart finds the database once more, and the reward, still unclaimed, pays the 150 of first
// place.
TEST_F(RankingWindow, AFailedMarkPaysNothingAndAFailedReadIsNotRepeated) {
    winAWeek();
    loseDatabase();
    play("tap LastWeek/Claim \n wait 2 \n expect Enter \n expect Unreachable");
    EXPECT_EQ(held(eCurrency::Gem), 0);
    for (int frame = 0; frame < 100; ++frame) {
        session->step();
        play("expect !Waiting");
    }
    shoot("ranking-down");

    restart();
    open();
    play("tap LastWeek/Claim \n wait 1");
    EXPECT_EQ(held(eCurrency::Gem), 150);
}

TEST_F(RankingWindow, ARankingOutOfReachSaysSoAndNoEntryIsCountedThatWasNotMade) {
    start({.clearedStages = 7});
    std::vector<std::string> events;
    // Listening lasts as long as this variable, so events from the whole test are gathered.
    const Subscription listening =
        service<Analytics>().subscribe([&](const AnalyticsEvent& event) { events.push_back(event.name); });
    // A ranking out of reach must not look like one without entries, so Empty has to be absent.
    // Trying to enter must tell the same in a toast.
    const auto unreachable = [&] {
        play("expect-text Unreachable \"The ranking cannot be reached.\" \n expect !Empty");
        play("tap Enter \n wait 0.5 \n expect-text Toast \"The ranking cannot be reached.\"");
    };

    Testing::RedisServer server;
    DatabaseAddress wrongPassword = server.address();
    wrongPassword.password = "wrong-secret";
    const Testing::RefusingPort noServer;
    // It answers nothing, and its requests give up on the real clock, however fast the game's runs meanwhile.
    Testing::RedisServer silent;
    silent.freeze();
    const TempFolder folder;
    // A file of 8192 equal letters exists and can be opened, but it is no SQLite database.
    const DatabaseAddress damaged{.file = folder.write("ranking.db", std::string(8192, 'x'))};
    // Wrong password, refused connection, silence and a damaged file have to look the same to the
    // player. The window is closed after each, so the next address is read by a newly opened one.
    for (const DatabaseAddress& address : {wrongPassword, noServer.address(), silent.address(), damaged}) {
        FirebaseDatabaseHelper::instance().open(address);
        open();
        unreachable();
        play("back \n wait 0.5");
    }

    // Lost between the list and the entry.
    FirebaseDatabaseHelper::instance().open(DatabaseAddress{.file = folder.path() / "new.db"});
    open();
    play("expect Empty");
    loseDatabase();
    play("tap Enter \n wait 1 \n expect-text Toast \"The ranking cannot be reached.\" \n expect Unreachable");
    // Five attempts to enter have failed by now, and none may have been reported as an entry.
    EXPECT_THAT(events, testing::Not(testing::Contains("Regist_Ranking")));

    // The same file as before the loss. It is still empty, as the failed entry never reached it,
    // so the player is now first and the event appears.
    FirebaseDatabaseHelper::instance().open(DatabaseAddress{.file = folder.path() / "new.db"});
    play("back \n wait 0.5");
    open();
    play("tap Enter \n wait 1 \n expect !Unreachable \n expect-text Mine/Rank 1");
    EXPECT_THAT(events, testing::Contains("Regist_Ranking"));
}

// What a peer stored by hand in the ranking file beside the save.
TEST_F(RankingWindow, AListThatCannotBeReadIsToldAndOnlyLastWeeksCostsOnlyItsReward) {
    start({.clearedStages = 7});
    SqliteBackend file(options.dataFolder / "ranking.db");
    const auto store = [&](const std::string& key, const std::string& text) {
        // The old text is ignored and the new one returned, so the key is simply overwritten,
        // whatever it held.
        file.update(
            key, [&](const auto&, auto) { return text; }, 0);
    };
    const std::string said = "\"This week's list cannot be read.\"";
    // The first has an object where the list should be, the second a text, and the third is only a
    // number.
    for (const std::string& thisWeek : {std::string(R"({"rank":{"0":{"uu":"peer","un":"Hazel","po":1}}})"),
                                        std::string(R"({"rank":"x"})"), std::string("5")}) {
        store("thisweek", thisWeek);
        play("advance-clock 61s");
        open();
        play(fmt::format("expect-text Unreadable {} \n expect !Empty \n expect !Unreachable", said));
        play(fmt::format("expect !LastWeekUnread \n tap Enter \n wait 0.5 \n expect-text Toast {}", said));
        // Entering must not write over a list that could not be read, or the entries in it would
        // be lost.
        EXPECT_EQ(file.read("thisweek"), thisWeek);
        play("back \n wait 0.5");
    }

    // Enter, then Update over an entry of fewer points.
    const std::string me = GameFireBaseDataBaseHelper::instance().myUuid();
    // In the first list the player is missing, so the button says Enter. In the second the player
    // stands with 0 points, so it says Update. Both are tried with each of the five broken texts
    // for last week, ten rounds in all.
    const std::vector<std::pair<std::string, std::string>> weeks{
        {R"({"rank":[{"uu":"peer","un":"Hazel","po":1}]})", "Enter"},
        {fmt::format(R"({{"rank":[{{"uu":"peer","un":"Hazel","po":1}},{{"uu":"{}","po":0}}]}})", me), "Update"}};
    const std::vector<std::string> lastWeeks{R"({"rank":[{"uu":"a",)", "", "[]",
                                             fmt::format(R"([{{"uu":"{}","po":5}}])", me),
                                             R"({"rank":{"0":{"uu":"a","po":3}}})"};
    for (const std::string& lastWeek : lastWeeks)
        for (const auto& [thisWeek, button] : weeks) {
            store("thisweek", thisWeek);
            store("lastweek", lastWeek);
            // Without this the points entered in the round before would still count as entered,
            // and the button would have nothing to raise.
            PrefsHelper::setInt(PrefsKey::MyRankingPoint, 0);
            // Past the time for which the list that was read a moment ago is shown again.
            play("advance-clock 61s");
            open();
            // This week's list must work as usual. Only the reward of last week is replaced by a
            // notice, and its stored text is left untouched.
            play("expect-text Entry[0]/Name Hazel \n expect !Unreachable \n expect !Unreadable \n expect !LastWeek");
            play("expect !Hint \n expect-text LastWeekUnread \"Last week's list cannot be read.\"");
            EXPECT_THAT(Playtest::textsOf(Playtest::findTarget("TimeLeft/Time")), testing::Contains(testing::Not("")));
            play(fmt::format("tap {} \n wait 1 \n expect-text Mine/Rank 1 \n expect !Unreachable \n expect Update",
                             button));
            EXPECT_EQ(file.read("lastweek"), lastWeek);
            play("back \n wait 0.5");
        }
}

// Entering lights only while it would raise what the ranking holds: from one point more than were entered, not again
// for the same points, and once more after a win. Until the player is listed, the points entered are those kept here.
TEST_F(RankingWindow, EnteringIsEnabledOnlyForMorePointsThanAreEntered) {
    start({.clearedStages = 7});
    open();
    const int points = parseValue<int>(Playtest::textsOf(Playtest::findTarget("Current")).at(0));
    // With 70 points on the screen, 69 entered must light the button and 70 must not. The value is
    // judged as the window opens, so it is set first and the window opened again.
    for (const auto& [entered, check] : {std::pair{points - 1, "expect-enabled"}, {points, "expect-disabled"}}) {
        PrefsHelper::setInt(PrefsKey::MyRankingPoint, entered);
        play("back \n wait 0.5");
        open();
        play(fmt::format("{} Enter", check));
    }
    PrefsHelper::setInt(PrefsKey::MyRankingPoint, 0);
    play("back \n wait 0.5");
    open();
    play("expect-enabled Enter \n tap Enter \n wait 1 \n expect-disabled Update \n back \n wait 0.5");
    open();
    play("expect-disabled Update \n back \n wait 0.5");
    // A further stage raises the points above those entered, which is what lights Update again.
    win(8);
    open();
    play("expect-enabled Update");
}

// Redis takes 2 s of the real clock to give up on a request, while the game's frames go on at once.
TEST_F(RankingWindow, AServerThatAnswersNothingIsReportedWithinTwoSeconds) {
    Testing::RedisServer server;
    options.databaseAddress = server.address().toString();
    options.databasePassword = server.address().password;
    start({.clearedStages = 7});
    // Only now, so that the start itself is still answered.
    server.freeze();
    // A read that the window's requests wait behind, as they would behind those of the start.
    GameFireBaseDataBaseHelper::instance().getData(true, [](const RankingWeek::List&, Ticks, bool) {});
    const auto opened = std::chrono::steady_clock::now();
    play("tap BottomMenu/Ranking");
    // The limit runs on the real clock, so the frames are stepped by hand with a short sleep
    // between them. The 20 s only keep the test from hanging if the message never comes.
    while (Playtest::findTargets("Unreachable").empty() && std::chrono::steady_clock::now() < opened + 20s) {
        session->step();
        std::this_thread::sleep_for(1ms);
    }
    // Two requests giving up one after the other would take 4 s, so this bound also proves that
    // the window does not wait out its own after the one before it.
    EXPECT_LT(std::chrono::steady_clock::now() - opened, 3.5s);
    play("expect-text Unreachable \"The ranking cannot be reached.\" \n expect !Waiting");
    shoot("ranking-silent");
}

// Needs no game, as only the function is called. Marks that change the direction of writing,
// U+202A to U+202E and U+2066 to U+2069, are dropped, while line breaks and tabs become spaces.
// Accents, dashes, Hebrew letters and U+200F stay, and so does a UTF-8 sequence that breaks off
// after two bytes.
TEST(PlainNameTest, ControlsAreDroppedOrBlankedAndTheRestIsKept) {
    for (const auto& [name, shown] : std::map<std::string, std::string>{
             {"\u202Eevil", "evil"},
             {"a\u202Ab\u202Bc\u202Cd\u202De\u2066f\u2067g\u2068h\u2069", "abcdefgh"},
             {"Wren\nand\tRowan", "Wren and Rowan"},
             {"Tomás \u2014 \u2069\u200F\u05D0", "Tomás \u2014 \u200F\u05D0"},
             {"\xE2\x80", "\xE2\x80"},
         })
        EXPECT_EQ(toPlainName(name), shown) << name;
}

TEST_F(RankingWindow, AMarkedRewardIsPaidThoughTheWindowHasGone) {
    winAWeek();
    const auto window = GameUIHelper::getInstance()->getCurrentWindow();
    // The claim is called directly and the window closed with no frame between them. The 150 gems
    // must still arrive, so the payment may not depend on the window being there.
    window->object().getInChildren<UIRankingMyStatus>()->onReceiveReward();
    window->onCloseImmediately();
    session->wait(1);
    EXPECT_EQ(held(eCurrency::Gem), 150);
}

} // namespace
} // namespace Game
