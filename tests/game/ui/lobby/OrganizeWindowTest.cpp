/*
 * Edits the line-ups of soldiers and towers by taps and compares the stored presets with what was
 * tapped. The soldiers come from two tables generated here, with numbers that can be told apart on
 * the screen: a health of 510 means soldier 5 at level 1. The fixture puts them into an asset pack
 * before start, while the towers use the game's own tables. Names such as Preset2 count from 1,
 * but preset indices, cells and sits count from 0.
 */
#include "engine/ui/Button.h"
#include "game/server/packet/OrganizePackets.h"
#include "game/server/packet/UnitPackets.h"
#include "game/ui/lobby/LobbyTest.h"
#include "playtest/Targets.h"

namespace Game {

namespace {

// Five soldiers that stage 3 has unlocked, and one that stage 9 does.
std::string soldierTable() {
    std::string table = "id\tnameId\tattackType\tskillTriggerIds\tbulletId\tmodelId\tspriteId\tunlockStageId\t"
                        "energyForSpawn\tskeletonGraphicId\tdeadSfxId\tmeleeAttackSfxId\n";
    for (int id = 0; const int unlockStageId : {0, 1, 3, 3, 3, 9}) {
        // The id is raised after it is used here, so the row below has ids from 1 to 6 with looks
        // 1, 2, 3, 4, 1, 2. Soldiers 3 and 4 thereby get attack type 2, and the energy is twice
        // the id.
        const int look = id++ % 4 + 1;
        table += fmt::format("{0}\t1010{1}\t{2}\t1\t0\t4010{1}\t3010{1}\t{3}\t{4}\t4710{1}\t0\t0\n", id, look,
                             look > 2 ? 2 : 1, unlockStageId, 2 * id);
    }
    return table;
}

// Three levels for each of the six soldiers. Soldier 2 at level 3 gets row id 2003, a price of 300
// and a health of 230. A row's price is what leaving that level costs, and as no row follows level
// 3, training ends there.
std::string soldierUpgradeTable() {
    std::string table = "id\tsoldierId\tlevel\tneedUpgradeGold\thealth\tdefense\tevade\tattackPower\tattackSpeed\t"
                        "attackRange\tmoveSpeed\tsummonCount\tenemySearchRange\n";
    for (int soldier = 1; soldier <= 6; ++soldier)
        for (const int level : {1, 2, 3})
            table +=
                fmt::format("{0}00{1}\t{0}\t{1}\t{1}00\t{0}{1}0\t4\t0\t40\t0.7\t1.3\t1.2\t1\t3.5\n", soldier, level);
    return table;
}

using Sits = std::array<int, 4>;

class OrganizeWindowTest : public LobbyTest {
protected:
    // Done in the constructor because the packs have to be listed before a test calls start.
    OrganizeWindowTest() {
        m_pack.write("assets/Table/SoldierTable.tsv", soldierTable());
        m_pack.write("assets/Table/SoldierUpgradeTable.tsv", soldierUpgradeTable());
        options.assetPacks.push_back(m_pack.path());
    }

    void open(int clearedStages, std::int64_t gold = 0) {
        start({.clearedStages = clearedStages, .gold = gold});
        play("tap BottomMenu/Organize \n wait 0.5");
    }

    // Reads the soldier or tower id in each of the four places, with 0 for an empty one. Sits{1}
    // therefore means unit 1 in the first place and nothing in the others.
    static Sits sits(eEntity type, int presetIndex) {
        const auto preset = GameLocalProtocol::getOrganizes(type)->getPreset(presetIndex);
        return {preset->findId(0), preset->findId(1), preset->findId(2), preset->findId(3)};
    }
    static int battlePreset() { return GameLocalProtocol::getOrganizes(eEntity::Soldier)->selectPresetIndex(); }

private:
    TempFolder m_pack;
};

// Preset3 is tapped in the overview and stays the battle preset, index 2, through the restart.
// Preset2 is tapped in the editor and changes only what is edited. Opening the overview again sets
// the battle preset back to the first.
TEST_F(OrganizeWindowTest, TheOverviewChoosesTheBattlePresetAndOpensOnTheFirst) {
    open(3);
    play(R"(expect-text Towers/ContentLock "Clear Stage 1-4 to unlock")");
    shoot("line-up-overview");
    play("tap Soldiers/Preset3 \n tap Soldiers/Edit \n tap LineUp/Preset2");
    restart();
    EXPECT_EQ(battlePreset(), 2);
    play("tap BottomMenu/Organize \n wait 0.5");
    EXPECT_EQ(battlePreset(), 0);
}

// The towers' line-up is edited from the stage that unlocks it, and Add waits for a unit to be chosen. Before, the
// lock covers Edit as well.
TEST_F(OrganizeWindowTest, EditAndAddAreEnabledOnlyWhenThereIsSomethingToEdit) {
    open(3);
    EXPECT_FALSE(Playtest::findTarget("Towers/Edit").get<Button>()->isInteractable);
    open(4);
    // The second preset is empty, so no unit is chosen when it is shown and the button has nothing
    // to add until a cell is tapped.
    play(R"(expect-enabled Towers/Edit
        tap Towers/Edit
        tap LineUp/Preset2
        expect-disabled Detail/Regist
        tap Collection/Cell[0]
        expect-enabled Detail/Regist
        back
        wait 0.5
        tap Soldiers/Edit
        tap LineUp/Preset2
        expect-disabled Detail/Regist
        tap Collection/Cell[0]
        expect-enabled Detail/Regist)");
}

// Soldier 1 already sits in the first place. Cells 1 to 3 add soldiers 2 to 4, and soldier 5 finds
// no place, so the sits offer to be replaced. Tapping the second puts 5 there in place of 2. Cell
// 5 is a soldier still locked, so the details stay at 510. Taking soldier 3 out of the third place
// then leaves 1, 5, 0, 4.
TEST_F(OrganizeWindowTest, AFifthSoldierReplacesTheOneThatIsTapped) {
    open(3);
    play("tap Soldiers/Sit[3]/Open \n expect-text Detail/Stats/Health 110");
    for (const int cell : {1, 2, 3, 4})
        play(fmt::format("tap Collection/Cell[{}] \n tap Detail/Regist", cell));
    play("expect LineUp/Sit[3]/Replace");
    shoot("line-up-replace");
    play(R"(tap LineUp/Sit[1]/Unregist
        expect !Replace
        expect !Collection/Cell[1]/InLineUp
        expect Collection/Cell[4]/InLineUp
        expect-text Detail/Regist Remove
        tap Collection/Cell[5]
        expect-text Detail/Stats/Health 510
        tap LineUp/Sit[2]/Unregist
        back
        tap Soldiers/Sit[3]/Open
        expect-text Detail/Stats/Health 410)");
    restart();
    EXPECT_EQ(sits(eEntity::Soldier, 0), (Sits{1, 5, 0, 4}));
}

TEST_F(OrganizeWindowTest, OnlyThePresetThatIsShownIsEdited) {
    open(3);
    play(R"(tap Soldiers/Edit
        tap LineUp/Preset2
        expect !Collection/InLineUp
        expect-text Detail/Stats/Health -)");
    shoot("line-up-empty");
    // A soldier can be removed with the button in the details or on the sit itself. Both have to
    // empty the second preset and leave soldier 1 in the first.
    for (const auto* remove : {"Detail/Regist", "LineUp/Unregist"}) {
        play("tap Collection/Cell[0] \n tap Detail/Regist");
        EXPECT_EQ(sits(eEntity::Soldier, 1), (Sits{1}));
        play(fmt::format("tap {} \n expect-text Detail/Stats/Health -", remove));
        EXPECT_EQ(sits(eEntity::Soldier, 1), Sits{});
        EXPECT_EQ(sits(eEntity::Soldier, 0), (Sits{1}));
    }
    play("back \n wait 0.5 \n expect Soldiers/Sit[0]/Icon");
}

// The first training costs 100 and the second 200, so 500 gold become 400 and then 200. The new
// level must show on the cell, the sit and the overview alike.
TEST_F(OrganizeWindowTest, TrainingShowsOnEveryCardAndEndsAtTheHighestLevel) {
    open(3, 500);
    play(R"(tap Soldiers/Edit
        tap Detail/Upgrade
        wait-for Gold/=400 2
        expect-text Collection/Cell[0]/Level "Lv. 2"
        expect-text LineUp/Sit[0]/Level "Lv. 2"
        wait 1)");
    shoot("line-up-soldiers");
    play(R"(tap Detail/Upgrade
        expect-text Detail/UnitLevel MAX
        expect !Detail/Upgrade
        tap Filters/Third
        tap Collection/Cell[0]
        expect-text Detail/AttackType Ranged
        back
        wait 0.5
        expect-text Soldiers/Sit[0]/Level "Lv. 3")");
    restart();
    EXPECT_EQ(ask(Req_GetSoldier{.soldierId = 1}).soldier->level(), 3);
    EXPECT_EQ(held(eCurrency::Gold), 200);
}

TEST_F(OrganizeWindowTest, TowersAreFilteredBySkillAndJoinTheLineUp) {
    open(4);
    // Tower 1 is in the line-up from the start, so adding the first tower under the third filter
    // gives 1, 2. The last tap only chooses what the picture shows.
    play(R"(tap Towers/Edit
        expect-text Detail/AttackType Normal
        expect !Detail/Energy
        tap Filters/Third
        tap Collection/Cell[0]
        expect-text Detail/AttackType Special
        tap Detail/Regist
        tap Filters/All
        tap Collection/Cell[1])");
    shoot("line-up-towers");
    restart();
    EXPECT_EQ(sits(eEntity::Tower, 0), (Sits{1, 2}));
}

} // namespace

} // namespace Game
