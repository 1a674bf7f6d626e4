/*
 * Plays the menus between battles by tapping named controls through `m_hands`, and asks the local
 * server what there is to do and what came of it. Levels, prices and line-up counts are read
 * afresh for each decision, so nothing about the player's progress is kept here. Call `reachLobby`
 * first: the other methods start from controls of the lobby. Steps that may meet a window still
 * opening are written as attempts that return false to be tried again.
 */
#include "playtest/LobbyBot.h"

#include "game/server/member/LocalHero.h"
#include "game/server/member/LocalOrganize.h"
#include "game/server/member/LocalSoldier.h"
#include "game/server/protocol/GameLocalProtocol.h"
#include "game/table/AllTables.h"
#include "playtest/Targets.h"

namespace Playtest {

using namespace Game;

namespace {

// The buttons that lead to a level, the last of which buys it.
struct Training {
    // In gold; 0 marks an upgrade that is not for sale, and `trainingsOnOffer` drops it.
    int price = 0;
    std::vector<std::string> taps;
};

int clearedStages() {
    return GameLocalProtocol::getStageStatus()->lastClearStageId();
}

std::vector<Training> trainingsOnOffer() {
    const Levels levels = currentLevels();
    std::vector<Training> offers{
        {rowOf<AccountUpgradeRow>(levels.account)->needGold(), {"Account", "UIAccountWindow/Upgrade"}}};
    offers.push_back(
        {tableOf<HeroUpgradeTable>().findRow(1, levels.hero)->needGold(), {"BottomMenu/Hero", "HeroPanel/Upgrade"}});
    // The line-up is the first cells of the collection.
    for (int cell = 0; const int level : levels.soldiers) {
        // The line-up's position serves twice: the first soldier is cell 0 in the collection but 1
        // in the upgrade table.
        offers.push_back(
            {tableOf<SoldierUpgradeTable>().findRow(cell + 1, level)->needUpgradeGold(),
             {"BottomMenu/Organize", "Soldiers/Edit", fmt::format("Collection/Cell[{}]", cell), "Detail/Upgrade"}});
        ++cell;
    }
    // With 500 gold, offers at 0, 300 and 800 leave just the one at 300.
    std::erase_if(offers,
                  [](const Training& offer) { return offer.price == 0 || offer.price > held(eCurrency::Gold); });
    // Equal prices keep the order above: account, hero, then soldiers.
    std::ranges::stable_sort(offers, {}, &Training::price);
    return offers;
}

} // namespace

// The callbacks write into the local `levels` by reference, so the server has to answer before
// this returns. Soldiers come in the preset's order, which `trainingsOnOffer` turns into cell
// numbers.
Levels currentLevels() {
    Levels levels;
    const auto server = GameLocalDataHelper::getInstance();
    server->requestGetAccountLevel([&](int level) { levels.account = level; });
    server->requestGetSelectHero([&](const auto& hero) { levels.hero = hero->level(); });
    for (const int id : GameLocalProtocol::getOrganizes(eEntity::Soldier)->getSelectPreset()->getIds())
        server->requestGetSoldier(id, [&](const auto& soldier) { levels.soldiers.push_back(soldier->level()); });
    return levels;
}

void LobbyBot::reachLobby() {
    m_hands.persist("on its way to the lobby", 120, [this] {
        if (isShown("BottomMenu/Shop"))
            return true;
        for (const char* target : {"UIEntityUnlockWindow/Ok", "UIChapterUnlockWindow/Ok", "UIReviewBox/Later"})
            m_hands.open(target);
        // Double goes before Lobby, because Lobby leaves the result window.
        if (canReach("UIBattleSuccessWindow/Lobby")) {
            m_hands.open("UIBattleSuccessWindow/Double");
            m_hands.tap("UIBattleSuccessWindow/Lobby");
        }
        m_hands.tap("UIBattleFailWindow/Lobby");
        return false;
    });
    // The lobby's announcements come one after another.
    for (int round = 0; round < 3; ++round) {
        // The pause gives the next announcement time to appear before the windows are closed
        // again.
        m_hands.wait(1.5f);
        m_hands.closeWindows();
    }
    m_hands.open("UIChapterPanel/Close");
}

// A claimed mission gives up the first place, so the same index serves for the next. The limit of
// 10 ends the loop even if the button stays.
void LobbyBot::claimAll(std::string_view list) {
    // What can be claimed stands first.
    for (int claims = 0; claims < 10 && m_hands.open(fmt::format("{}/Mission[0]/Claim", list));)
        ++claims;
}

void LobbyBot::claimRewards() {
    if (m_hands.open("BottomMenu/Mission")) {
        claimAll("Daily");
        m_hands.open("WeeklyTab");
        claimAll("Weekly");
        m_hands.open("AccountTab");
        claimAll("Milestones");
    }
    m_hands.closeWindows();
}

void LobbyBot::fillLineUps() {
    fillLineUp(eEntity::Soldier, "Soldiers",
               static_cast<int>(unlockedUpTo(tableOf<SoldierTable>(), clearedStages()).size()));
    fillLineUp(eEntity::Tower, "Towers", static_cast<int>(unlockedUpTo(tableOf<TowerTable>(), clearedStages()).size()));
}

void LobbyBot::fillLineUp(eEntity type, std::string_view section, int unlockedCount) {
    const auto filled = [&] { return GameLocalProtocol::getOrganizes(type)->getSelectPreset()->organizeCount(); };
    const int wanted = std::min<int>(unlockedCount, Define::MAX_ORGANIZE_COUNT);
    // Starts at the first cell past the line-up: with two filled and four wanted it registers
    // cells 2 and 3. A full line-up opens nothing.
    if (filled() < wanted && m_hands.open("BottomMenu/Organize") && m_hands.open(fmt::format("{}/Edit", section)))
        for (int cell = filled(); cell < wanted && m_hands.open(fmt::format("Collection/Cell[{}]", cell)); ++cell)
            m_hands.open("Detail/Regist");
    m_hands.closeWindows();
}

// Each purchase changes the prices and the gold, so `any_of` stops at the first offer that
// succeeds and the loop asks for a new list. It ends when no offer on the list takes any gold.
void LobbyBot::buyLevels() {
    const auto buy = [this](const Training& training) {
        const std::int64_t before = held(eCurrency::Gold);
        for (const std::string& target : training.taps)
            if (!m_hands.open(target))
                break;
        m_hands.closeWindows();
        // Judged by the gold rather than the taps; an offer whose button was not reached counts as
        // not bought, and the next cheapest gets its turn.
        return held(eCurrency::Gold) < before;
    };
    while (std::ranges::any_of(trainingsOnOffer(), buy))
        ;
}

void LobbyBot::enterStage(int stageId, eStageDifficulty difficulty) {
    m_hands.persist("on its way to a stage", 60, [&] {
        m_hands.closeWindows();
        // An open chapter panel can keep the quick battle out of reach; closing it helps this
        // attempt or the next.
        if (!m_hands.open("QuickBattle"))
            m_hands.open("UIChapterPanel/Close");
        // The quick battle leads to the newest stage; the one before it is its neighbour in the list beneath.
        if (stageId < GameLocalProtocol::getStageStatus()->lastOpenStageId()) {
            // Cells count from 0 and stage numbers from 1, so stage number 3 is `StageCell[2]`.
            m_hands.open("UIStageWindow/Close");
            if (!m_hands.open(fmt::format("StageCell[{}]/Select", rowOf<StageRow>(stageId)->stageNumber() - 1)))
                return false;
        }
        m_hands.open(fmt::format("Difficulties/{}", enumName(difficulty)));
        return m_hands.open("UIStageWindow/Battle");
    });
}

} // namespace Playtest
