/*
 * Drives the hero window of a running game with scripts of taps and waits, from levelling and
 * equipping to enhancing and recruiting. The fixture's constructor puts two hero tables into an
 * asset pack, so the prices and health figures in the scripts come from the rows below. Most tests
 * call open, which prepares a save and shows the window, and then play a script. Several end with
 * a restart and read the hero, an item or the purse again, which shows that a change was saved and
 * not merely drawn.
 */
#include "game/helper/GameResourceHelper.h"
#include "game/server/data/UnitDatas.h"
#include "game/server/packet/AFKPackets.h"
#include "game/server/packet/AccountPackets.h"
#include "game/server/packet/ItemPackets.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/lobby/LobbyTest.h"
#include "game/ui/lobby/equipment/UIHeroWindowEquipmentScrollView.h"

namespace Game {

namespace {

// Three heroes of three levels. The second is unlocked by stage 3, the third by stage 9.
constexpr auto heroTable =
    "id\tnameId\tattackType\tskillTriggerIds\tbulletId\tmodelId\tspriteId\tskillId\tunlockStageId\t"
    "orderGold\torderGem\tskeletonGraphicId\tmeleeAttackSfxId\n"
    "1\t10001\t1\t1\t0\t40001\t30001\t1\t0\t0\t0\t47001\t0\n"
    "2\t10103\t2\t1\t0\t40001\t30001\t1\t3\t2000\t100\t47103\t0\n"
    "3\t10104\t2\t1\t0\t40001\t30001\t1\t9\t5000\t300\t47104\t0\n";

// Hero 1 at level 3 gets 1300 health and hero 2 at level 1 gets 2100. An upgrade costs the
// needGold of the level being left: levels 1 and 2 cost 100 and 200, so 1000 gold falls to 700 on
// the way to level 3.
std::string heroUpgradeTable() {
    std::string table = "id\theroId\tlevel\thealth\tdefense\tevade\tattackPower\tattackSpeed\tattackRange\tmoveSpeed\t"
                        "enemySearchRange\tneedGold\n";
    for (const int hero : {1, 2, 3})
        for (const int level : {1, 2, 3})
            table += fmt::format("{0}00{1}\t{0}\t{1}\t{0}{1}00\t5\t5\t50\t1\t1.4\t2.6\t4\t{1}00\n", hero, level);
    return table;
}

// Item ids. When the window opens, the sword is in Pieces/Cell[0] and the pot lid in Cell[1].
// Cell[2] holds piece 103, which open does not give.
constexpr int sword = 101, potLid = 102, mythicBlade = 501, normalFragment = 11;

class HeroWindowTest : public LobbyTest {
protected:
    // The pack has to be in the options before start, which builds the session from them.
    HeroWindowTest() {
        m_pack.write("assets/Table/HeroTable.tsv", heroTable);
        m_pack.write("assets/Table/HeroUpgradeTable.tsv", heroUpgradeTable());
        options.assetPacks.push_back(m_pack.path());
    }

    // The two account upgrades open the equipment, which stays locked without them. The purse is
    // set after prepare has run, so a test begins with exactly the gold and gems it names.
    void open(std::int64_t gold, std::int64_t gems = 0) {
        start({.clearedStages = 3, .gold = gold, .gems = gems, .prepare = [] {
                   ask(Req_UpgradeAccount{.isTutorialFreeGold = true});
                   ask(Req_UpgradeAccount{.isTutorialFreeGold = true});
                   for (const int piece : {sword, potLid, mythicBlade})
                       give(piece, 1);
                   give(normalFragment, 12);
               }});
        play("tap BottomMenu/Hero \n wait 0.5");
    }

    // Static, as is ask, because the prepare lambda in open captures nothing and so has no fixture
    // to call it on.
    static void give(int itemId, int count) {
        Req_ReceiveTreasureBagItems req;
        req.items[itemId] = count;
        ask(req);
    }
    // Looks up the selected hero afresh at each call, so the result changes once another hero is
    // chosen.
    static auto hero() { return GameLocalProtocol::getData<LocalHeroData>().getSelectHero(); }
    // Searches below the hero window only, so that window has to be open.
    static Object& part(std::string_view path) {
        return GameUIHelper::getInstance()->getWindow("UIHeroWindow")->object().resolveBelow(path);
    }
    static bool showsGrade(std::string_view tile, eGrade grade) {
        return part(tile).get<Image>()->sprite == GameResourceHelper::getInstance()->getGradeBg(grade);
    }

private:
    TempFolder m_pack;
};

// The first upgrade is left halfway and the second is watched to its end. Both are paid: level 3
// is the last row of the table, so the button gives way to MaxLevel, and slot 2 opens at that
// level.
TEST_F(HeroWindowTest, LevelsCostGoldOpenSlotsAndEnd) {
    open(1000);
    play(R"(expect-text Upgrade/Text "Lv. 1 > Lv. 2"
        expect-text Slot2/Locked "Lv. 3")");
    shoot("hero");
    // Leaving in the middle of the effect must not cost the pool its only one.
    play(R"(tap HeroPanel/Upgrade
        back
        wait 0.6
        tap BottomMenu/Hero
        tap HeroPanel/Upgrade
        wait 0.2
        expect UIUpgradeLevelEffect/Arrow
        wait-for Gold/=700 2
        wait-for Stats/Health/=1300 2
        expect !Slot2/Locked
        expect !HeroPanel/Upgrade
        expect HeroPanel/MaxLevel
        tap Fragments/Info
        wait 1)");
    shoot("hero-max");
    restart();
    EXPECT_EQ(hero()->level(), 3);
    EXPECT_EQ(held(eCurrency::Gold), 700);
}

// Calls start and not open, so the account has none of the upgrades that open the equipment. Going
// back from the account window must not uncover the hero window again.
TEST_F(HeroWindowTest, EquipmentIsLockedAtALowAccountLevel) {
    start({.clearedStages = 3});
    play("tap BottomMenu/Hero \n wait 0.5");
    shoot("hero-locked");
    play("tap GoToAccount \n wait-for UIAccountWindow 1 \n wait 1 \n back \n wait 0.6 \n expect !UIHeroWindow");
}

// Here the first slot opens at the hero's second level. A piece that is worn is not put on again.
TEST_F(HeroWindowTest, EquipIsEnabledFromTheLevelThatOpensTheFirstSlotForAPieceNotWorn) {
    // Slot 1 now opens at hero level 2, and the 100 gold below pays for exactly that one upgrade.
    // The table has to be written before open starts the game.
    useTable("EquipmentSlot", "1 2\n2 3\n3 6\n4 10\n5 15\n6 22\n");
    open(100);
    play(R"(tap Pieces/Cell[0]
        wait 0.5
        expect-disabled Equip
        back
        wait 0.5
        tap HeroPanel/Upgrade
        wait 1
        tap Pieces/Cell[0]
        wait 0.5
        expect-enabled Equip
        tap Equip
        wait-for Pieces/Cell[0]/Worn 1
        tap Pieces/Cell[0]
        wait 0.5
        expect-disabled Equip)");
}

// Without gold the hero stays at level 1, where slot 1 is the only open one. The sword fills it,
// so the pot lid has to ask for a slot, and the locked slot 2 is not offered. Cancelling ends the
// choice without a swap.
TEST_F(HeroWindowTest, WithEverySlotTakenEquippingAsksWhichPieceGoes) {
    open(0);
    play(R"(tap Pieces/Cell[2]
        wait 0.3
        expect !UIEquipmentInfoWindow
        tap Pieces/Cell[0]
        wait 0.5)");
    shoot("equipment-info");
    play(R"(tap Equip
        wait-for Pieces/Cell[0]/Worn 1
        expect Slot1/Icon
        tap Pieces/Cell[1]
        tap Equip
        tap CancelExchange
        expect !Slot1/Select
        tap Pieces/Cell[1]
        tap Equip
        wait 0.5
        expect !Slot2/Select)");
    shoot("equipment-choose-slot");
    play("tap Slot1/Select \n wait 0.5");
    shoot("equipment-exchange");
    play(R"(tap UIExchangeEquipmentWindow/Exchange
        wait-for Pieces/Cell[1]/Worn 1
        expect !Pieces/Cell[0]/Worn
        expect !CancelExchange)");
    restart();
    EXPECT_EQ(hero()->getEquipmentIds(), std::vector{potLid});
}

// Each tab must show some pieces but fewer than the full list, so neither an empty filter nor one
// that lets everything through can pass.
TEST_F(HeroWindowTest, TabsFilterAndTheHighestGradeCannotBeEnhanced) {
    open(0);
    const auto list = part("Pieces").get<UIHeroWindowEquipmentScrollView>();
    const int all = list->itemCount();
    for (const auto* tab : {"Skill", "Trigger"}) {
        play(fmt::format("tap Tabs/{}", tab));
        EXPECT_TRUE(list->itemCount() > 0 && list->itemCount() < all) << tab;
    }
    play("tap Tabs/All");
    // The blade is looked up by its id and its handler called directly, so the test does not
    // depend on where the cell stands. The full list comes first, as a filtered one need not hold
    // the blade.
    list->find<UIHeroWindowEquipmentScrollItem>([](auto cell) { return cell->equipmentId() == mythicBlade; })
        ->onClick();
    play(R"(wait 0.5
        expect !UIEquipmentInfoWindow/Enhance
        expect-text Right/Effects "Already at the highest grade.")");
    shoot("equipment-mythic");
}

// One enhancement from the first grade costs 300 gold and 5 fragments: 1000 and 12 become 700 and
// 7, then 400 and 2. While the anvil is up, the counter still reads 1,000.
TEST_F(HeroWindowTest, AnEnhancementReachesEveryScreenHoweverItsEffectIsLeft) {
    open(1000);
    play("tap Pieces/Cell[0] \n tap Equip \n tap Pieces/Cell[0] \n tap UIEquipmentInfoWindow/Enhance \n wait 0.5");
    shoot("equipment-enhance");
    play("tap UIEquipmentEnhanceWindow/Enhance \n wait 0.5 \n expect-text Gold/Value 1,000");
    shoot("equipment-anvil");
    play("tap Touch \n tap Touch \n wait-for =Enhanced! 1 \n wait 0.1 \n expect Blow/Rays");
    shoot("equipment-enhanced");
    play(R"(tap Touch
        wait-for Gold/=700 2
        wait 0.6
        expect-text UIEquipmentInfoWindow/Enhance/Price 1,000
        back
        wait 0.6
        expect-text Fragments/Normal 7)");
    // The sword is worn in slot 1, so the slot behind the closed windows must have taken the new
    // grade too.
    EXPECT_TRUE(showsGrade("Slot1/Tile", eGrade::Magic));

    // This time the effect is left with back before a single touch. The enhancement must count all
    // the same, with the price and the fragments up to date.
    play(R"(tap Pieces/Cell[1]
        tap UIEquipmentInfoWindow/Enhance
        tap UIEquipmentEnhanceWindow/Enhance
        wait 0.6
        back
        wait-for Gold/=400 2
        expect-text UIEquipmentInfoWindow/Enhance/Price 1,000
        expect-text Fragments/Normal 2)");
    restart();
    EXPECT_EQ(ask(Req_GetItem{.itemId = potLid}).item->grade(), toInt(eGrade::Magic));
    EXPECT_EQ(held(eCurrency::Gold), 400);
}

// The piece arrives without the window's doing, and the message makes it draw the list again. The
// pop-up opens for a piece but not for a fragment.
TEST_F(HeroWindowTest, APieceDrawnMeanwhileAppearsAndItsPopUpGoesAtATouch) {
    open(0);
    give(103, 1);
    UIComponent::sendMessage(eUIMessage::UpdateFragments);
    play("expect !Pieces/Cell[2]/Lock");

    GameUIHelper::getInstance()->openEquipmentInfoPanel(normalFragment, 1, part("Slot6"));
    play("wait 0.3 \n expect !UIEquipmentInfoPanel");
    GameUIHelper::getInstance()->openEquipmentInfoPanel(sword, 1, part("Slot6"));
    play(R"(wait 0.5
        expect-text UIEquipmentInfoPanel/ItemName "Wooden Sword")");
    shoot("equipment-pop-up");
    play("tap HeroPanel \n wait-for !UIEquipmentInfoPanel 1");
}

// Stage 9 is not cleared, so hero 3 can be had only for gems: 320 less 300 leaves 20. Stage 3 is,
// so hero 2 goes for gold: 2500 less 2000 leaves 500. Recruiting alone does not change the
// selected hero.
TEST_F(HeroWindowTest, HeroesAreRecruitedForGoldOrEarlyForGemsAndChosen) {
    open(2500, 320);
    play(R"(tap Tabs/Skill
        tap ChangeHero
        wait 0.5
        expect HeroCard[0]/Selected
        expect-text HeroCard[2]/LockStage "Clear Stage 1-9 to recruit with gold")");
    shoot("hero-select");
    play(R"(tap HeroCard[2]/BuyWithGem
        tap UIOrderConfirmWindow/Buy
        wait-for Gem/=20 2
        expect !LockStage
        tap HeroCard[1]/BuyWithGold
        tap UIOrderConfirmWindow/Buy
        wait-for Gold/=500 2)");
    EXPECT_EQ(hero()->id(), 1);
    play(R"(tap HeroCard[1]/Select
        wait-for !UISelectHeroWindow 1
        expect-text HeroPanel/Stats/Health 2100)");
    // The Skill tab was chosen before the change of hero, so this shows that the tabs went back to
    // the first. A single child means that the former hero's model is gone.
    EXPECT_EQ(part("Tabs").get<UITab>()->selectTabItemId(), 0);
    EXPECT_EQ(part("HeroPanel/Model").children().size(), 1u);
    restart();
    EXPECT_EQ(hero()->id(), 2);
}

} // namespace

} // namespace Game
