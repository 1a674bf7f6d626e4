/*
 * Plays the idle mode from the lobby, through screen scripts for what a player taps and through
 * direct calls for what chance or combat would otherwise decide. A run goes from Ready into rounds
 * of Battle and ends in Fail or by the stop button, while treasure bags collect in a few slots.
 * The tests check the rewards, the bag slots, what is left over from a stage, and the heap over a
 * long watch. They start with enter, since the other helpers read the scene that it opens.
 */
#include "engine/scene/World.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/character/Hero.h"
#include "game/entity/character/Monster.h"
#include "game/helper/GameMsgHelper.h"
#include "game/quadtree/GameQuadTreeHelper.h"
#include "game/server/member/LocalStage.h"
#include "game/table/AllTables.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/MonsterTables.h"
#include "game/table/lobby/AFKTables.h"
#include "game/ui/afk/UIAFKRound.h"
#include "game/ui/afk/UIAFKScene.h"
#include "game/ui/afk/UIAFKTreasureBags.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/lobby/LobbyTest.h"
#include "game/world/afk/AFKHelper.h"
#include "game/world/afk/AFKScene.h"
#include "game/world/messages/GameMsg.h"
#include "game/world/scene/GameSceneHelper.h"
#include "playtest/Targets.h"

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Game {

namespace {

std::size_t heapBytes() {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer replaces malloc with its own allocator, so glibc's figures would not describe
    // the game's blocks.
    return __sanitizer_get_current_allocated_bytes();
#else
    // Counts the bytes in use and not what glibc keeps free for reuse, so a cache inside malloc
    // does not look like growth.
    return mallinfo2().uordblks;
#endif
}

using enum eAFKSceneState;

class IdleModeTest : public LobbyTest {
protected:
    // The gold has to be given here, before the game starts; the bag test uses it to pay for
    // slots.
    void enter(std::int64_t gold = 0) {
        start({.clearedStages = 5, .gold = gold});
        play("tap Afk \n wait-for Round/Start \n wait 2");
    }

    static eAFKSceneState state() {
        return static_cast<eAFKSceneState>(WorldScene::instance<AFKScene>()->getCurStateMachineCase());
    }
    static UIAFKScene& screen() { return *UIScene::instance<UIAFKScene>(); }
    static Ref<Hero> hero() { return EntityHelper::instance()->getHero(); }
    static Ref<Agent> monster() { return findLivingAgent(EntityHelper::instance()->findFirstUuid(eEntity::Monster)); }
    static void askFor(eAFKSceneState next) { SetAFKSceneStateMsg(next).action(); }
    // Sends the message of a drop itself, so that a bag comes for certain and without a kill. The
    // round board serves as the object that the bag comes from.
    static void dropBag() {
        UIComponent::sendMessage(eUIMessage::SetDropTreasureBag, Ref<Object>(Playtest::findTarget("Round/Board")));
    }

    // Waits for the state as well as for a monster. A timeout only records a failure and the test
    // goes on, so the result may then be null.
    Ref<Agent> awaitMonster() {
        EXPECT_TRUE(session->waitUntil([] { return state() == Battle && monster(); }, 5));
        return monster();
    }

    // Starts again after every fall, and opens the bags when no slot is free.
    void watch(int minutes) {
        // One pass is about a second of play, a little more when bags are opened. Bags come before
        // the start of a run, so a pass that finds the slots full leaves a waiting run to the next
        // pass.
        for (int second = 0; second < minutes * 60; ++second) {
            if (!screen().bags().isEmptyBag()) {
                play("tap OpenAll \n tap UIAFKTreasureBagResultWindow/Ok \n wait 0.3");
                // Without bought slots two are open, so full slots mean two bags.
                bagsOpened += 2;
            } else if (state() == Ready) {
                play("tap Round/Start");
                ++runs;
            }
            session->wait(1);
        }
    }

    // After the first third, which fills the pools and caches.
    void expectFlatMemory(int minutes) {
        // Of 15 minutes the first 5 warm up and the other 10 are measured; of 480 it is 160 and
        // 320. The second part is found by subtraction, so the two always add up to the whole.
        enter();
        watch(minutes / 3);
        const std::size_t before = heapBytes();
        watch(minutes - minutes / 3);
        const std::size_t after = heapBytes();
        fmt::print("{} runs, {} bags, {} gold; heap {} KB, then {} KB\n", runs, bagsOpened, held(eCurrency::Gold),
                   before / 1024, after / 1024);
        // Allows a tenth of growth: from 50000 KB the heap must stay below 55000 KB.
        EXPECT_LT(after, before + before / 10);
        // Guards against a flat heap that only means that nothing happened.
        EXPECT_GT(bagsOpened, 0);
    }

    int runs = 0;
    int bagsOpened = 0;
};

TEST_F(IdleModeTest, RoundsGrowHarderAndPayAndAStoppedRunIsSummedUp) {
    enter();
    shoot("idle-ready");
    play("tap Round/Start");
    // Read before the first kill, so that the difference holds nothing but the run's earnings.
    const std::int64_t goldBefore = held(eCurrency::Gold);
    for (int round = 1; round <= 6; ++round) {
        const auto foe = awaitMonster();
        const auto row = rowOf<MonsterRow>(foe->id());
        // The base health comes from the idle mode's own table, found by the type and attack type
        // of the monster that appeared, so the test does not fix which monster that is.
        const auto kind = tableOf<AFKMonsterTable>().findRow(row->monsterType(), row->attackType());
        const int health = kind->stats().getIntValue(eStat::Health);
        EXPECT_EQ(AFKHelper::instance().round(), round);
        EXPECT_EQ(row->monsterType() == eMonsterType::Boss, round == 5);
        // From the boss on, health is a fifth higher: a base of 100 gives 100 in rounds 1 to 4 and
        // 120 in rounds 5 and 6.
        EXPECT_EQ(foe->stats().maxHealth(), round < 5 ? health : health * 6 / 5);
        if (round == 5) {
            session->wait(3);
            shoot("idle-boss");
        }
        foe->setDead();
        session->wait(0.2f);
        // The chance climbs with each round and falls back at the boss: 13, 25, 37 and 49 after
        // rounds 1 to 4, 1 after round 5, and 13 again after round 6.
        EXPECT_FLOAT_EQ(AFKHelper::instance().treasureBag().probability, 1.f + 12.f * static_cast<float>(round % 5));
    }
    // 8 a monster and 40 a boss, and 4 more in rounds 1 and 4.
    EXPECT_EQ(held(eCurrency::Gold) - goldBefore, 88);
    play(R"(tap Round/Stop
            tap Boxes/Ok
            wait-for UIAFKResultWindow
            expect-text UIAFKResultWindow/Earned 88
            wait 0.5)");
    shoot("idle-result");
    play(R"(back
            wait-for Round/Start
            expect-text Round/Title "Round 0"
            expect-text Round/Clock 00:00:00)");
    // The summary returns the hero to the starting place, ready for another run.
    EXPECT_EQ(hero()->position(), WorldScene::instance<AFKScene>()->heroPosition());
}

TEST_F(IdleModeTest, AFallEndsTheRunWhateverDiesWithOrAfterTheHero) {
    enter();
    // Both orders of death are tried within one frame, since the monster's death would by itself
    // carry the run on to another round.
    for (const bool isHeroFirst : {true, false}) {
        play("tap Round/Start");
        const Ref<Agent> foe = awaitMonster();
        const Ref<Agent> ours = hero();
        (isHeroFirst ? ours : foe)->setDead();
        (isHeroFirst ? foe : ours)->setDead();
        session->wait(2);
        // Late requests, such as a dead monster might still cause, must not move the run out of
        // Fail. It leaves that state by itself within the next second and a half, with the hero
        // alive again.
        for (const eAFKSceneState next : {Respite, Battle, Ready})
            askFor(next);
        EXPECT_EQ(state(), Fail);
        session->wait(1.5f);
        EXPECT_EQ(state(), Ready);
        EXPECT_FALSE(hero()->isDead());
    }
    play("tap Round/Start");
    EXPECT_TRUE(session->waitUntil([] { return state() == Respite; }, 40)) << "the risen hero fights";
}

TEST_F(IdleModeTest, NothingOfTheLastStageFollowsIntoTheField) {
    enter();
    // The value to return to, taken before a stage and its cards can change it.
    const int attackPower = hero()->stats().attackPower();
    play("tap Leave \n wait-for BottomMenu/Shop \n wait 3");
    GameLocalDataHelper::getInstance()->enterStage(5, eStageDifficulty::Easy);
    play("wait 6");
    // Takes every card in the table, so that whatever a card does to the hero would show up in the
    // idle mode.
    for (const auto& card : tableOf<CardTable>().findRows([](const CardRow&) { return true; }))
        GameLocalDataHelper::getInstance()->stage()->addCardId(card->id());
    // Makes the last check mean something: the stage must have had way points for their absence in
    // the field, an id of 0, to prove that they were cleared.
    ASSERT_NE(GameQuadTreeHelper::getInstance()->searchClosestWayPointId(Vec3(0)), 0);
    GameSceneHelper::getInstance()->loadAFKScene();
    play("wait-for Round/Start \n wait 2");
    EXPECT_EQ(hero()->stats().attackPower(), attackPower);
    EXPECT_EQ(GameQuadTreeHelper::getInstance()->searchClosestWayPointId(Vec3(0)), 0);
}

TEST_F(IdleModeTest, BagsInFlightTakeASlotEachAndSlotsStayUnlocked) {
    enter(6000);
    // No time passes between the three drops, so the first two are still in flight when the third
    // comes. Counting only bags that have landed would let all three in, though two slots are
    // open.
    for (int bag = 0; bag < 3; ++bag)
        dropBag();
    session->wait(3);
    EXPECT_EQ(Playtest::findTargets("Slot/Bag").size(), 2u);
    shoot("idle-bags");
    // Cancelling the question keeps the player in the scene, where the second slot is then opened
    // alone and the rest with the button for all.
    play(R"(tap Leave
            tap Boxes/Cancel
            tap Slots/Slot[1]
            wait-for UIAFKTreasureBagResultWindow/Items/Look
            wait 0.5)");
    shoot("idle-bag-opened");
    play(R"(tap UIAFKTreasureBagResultWindow/Ok
            tap OpenAll
            tap UIAFKTreasureBagResultWindow/Ok
            expect !Slot/Bag)");
    const std::int64_t gold = held(eCurrency::Gold);
    ASSERT_GT(gold, 6000) << "with this seed a bag holds gold";
    // The wait lets the displayed number catch up with the real one. The padding keeps zeros after
    // the comma: 6045 is expected as 6,045.
    play(fmt::format("wait 4 \n expect-text SafeArea/Gold/Value[0] {},{:03}", gold / 1000, gold % 1000));
    // Slots 0 and 1 are open from the start, so four purchases unlock slots 2 to 5. Together they
    // cost the 6000 given at the start, leaving what the bags paid.
    for (int slot = 2; slot < 6; ++slot)
        play("tap Bags/Unlock \n tap UIOrderConfirmWindow/Buy \n wait 0.5");
    EXPECT_EQ(held(eCurrency::Gold), gold - 6000);
    // Loading the scene anew shows that the unlocked slots were stored and not merely redrawn.
    GameSceneHelper::getInstance()->loadAFKScene();
    play("wait 5 \n expect !Slot/Lock \n expect !Bags/Unlock \n tap Round/Start");
    play("tap Leave \n tap Boxes/Ok \n wait-for BottomMenu/Shop");
}

// Open All lights from the first bag until the last is opened, whether one by one or all at once. With both open
// slots full, kills drop no bag however likely one has become, and once a slot is free again one does.
TEST_F(IdleModeTest, OpenAllIsEnabledWhileABagWaitsAndFullSlotsTakeNoMoreBags) {
    enter();
    // Opens one slot, closes the result and then runs the given check on the button for all.
    const auto open = [&](int slot, std::string_view check) {
        play(fmt::format("tap Slots/Slot[{}] \n tap UIAFKTreasureBagResultWindow/Ok \n wait 0.5 \n {} OpenAll", slot,
                         check));
    };
    const auto dropAndWait = [&] {
        dropBag();
        session->wait(3);
    };
    play("expect-disabled OpenAll");
    dropAndWait();
    play("expect-enabled OpenAll");
    dropAndWait();

    constexpr int normalMonster = 1;
    // The kills are reported directly, without rounds or monsters. So many leave no doubt that the
    // full slots, and not bad luck, keep a bag from dropping.
    for (int kill = 0; kill < 200; ++kill)
        AFKHelper::instance().deadMonster(normalMonster, Vec3(0));
    play("wait 0.5 \n expect !UIAFKDropTreasureBag");
    EXPECT_TRUE(AFKHelper::instance().treasureBag().isEnableEnter);

    // The button stays lit because slot 1 still holds its bag.
    open(0, "expect-enabled");
    // A single kill is enough now, as the chance has kept rising while the slots were full.
    AFKHelper::instance().deadMonster(normalMonster, Vec3(0));
    EXPECT_FALSE(AFKHelper::instance().treasureBag().isEnableEnter) << "a free slot takes the next bag";
    // Gives the bag time to land in slot 0, so that both slots are full again and can be emptied
    // one by one.
    play("wait 4");
    open(0, "expect-enabled");
    open(1, "expect-disabled");

    dropAndWait();
    play("tap OpenAll \n tap UIAFKTreasureBagResultWindow/Ok \n wait 0.5 \n expect-disabled OpenAll");
}

// Its items are refused here: an item that the game does not know.
TEST_F(IdleModeTest, ABagWhoseItemsAreRefusedStaysInItsSlot) {
    // Set before the game starts, so that the bags are filled from this row.
    useTable("TreasureBag", "1 1 999 1,1\n");
    enter();
    dropBag();
    session->wait(3);
    // Opening fails with a box in place of the result window, and after the box is closed the bag
    // must still be there.
    play(R"(tap Slots/Slot[0]
            wait 0.5
            tap Boxes/Center
            wait 0.5
            expect Slot/Bag
            expect !UIAFKTreasureBagResultWindow)");
    EXPECT_TRUE(screen().bags().isLeastNotEmpty());
}

TEST_F(IdleModeTest, MemoryStaysFlat) {
    expectFlatMemory(15);
}

// Too long for every check: run it with --gtest_also_run_disabled_tests.
TEST_F(IdleModeTest, DISABLED_MemoryStaysFlatForEightHours) {
    expectFlatMemory(8 * 60);
}

} // namespace

} // namespace Game
